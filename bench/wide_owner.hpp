/*
 * Builds two classes from lists of names, so that fifty accessor pairs need not be typed out for
 * each. A list macro applies the macro it is given to every name; that one adds the class and
 * hands both to the field macro, which writes a getter, a setter, an `int` that starts at zero and
 * a property over them. The description at the end of each class is spelled out by hand and has to
 * be kept in step with its list. The helper macros are undefined once both classes are complete,
 * so none reaches an including file.
 */
#ifndef VALDORAN_BENCH_WIDE_OWNER_HPP
#define VALDORAN_BENCH_WIDE_OWNER_HPP

// Two owners of fifty described `int` properties each, for counting what
// finding one by name costs (see bench/count-lookup-instructions): one with
// the names a settings class has, of mixed lengths, and one whose names are
// alike, of one length and differing only near their end, as generated
// names (`Channel00` to `Channel49`) are.

#include "valdoran/described.hpp"
#include "valdoran/embedded_properties.hpp"

namespace bench {

// NOLINTBEGIN(cppcoreguidelines-macro-usage): fifty accessors of one shape.
#define VALDORAN_BENCH_FIELD(Owner, Name)             \
private:                                              \
    int get_##Name() const { return my_##Name; }      \
    void set_##Name(int value) { my_##Name = value; } \
    int my_##Name = 0;                                \
                                                      \
public:                                               \
    VALDORAN_RW(Owner, Name, get_##Name, set_##Name);

// clang-format off
#define VALDORAN_BENCH_SETTINGS(X) \
    X(Port) \
    X(Host) \
    X(Timeout) \
    X(Retries) \
    X(Verbose) \
    X(User) \
    X(Ratio) \
    X(Workers) \
    X(Mode) \
    X(Limit) \
    X(Backlog) \
    X(KeepAlive) \
    X(MaxConnections) \
    X(ReadTimeout) \
    X(WriteTimeout) \
    X(IdleTimeout) \
    X(BufferSize) \
    X(Compression) \
    X(LogLevel) \
    X(LogFile) \
    X(PidFile) \
    X(Root) \
    X(Index) \
    X(Charset) \
    X(Locale) \
    X(TimeZone) \
    X(CacheSize) \
    X(CacheTtl) \
    X(Threads) \
    X(Priority) \
    X(Nice) \
    X(Group) \
    X(Umask) \
    X(Listen) \
    X(Backend) \
    X(Proxy) \
    X(ProxyTimeout) \
    X(SslCert) \
    X(SslKey) \
    X(SslCiphers) \
    X(SslProtocols) \
    X(Realm) \
    X(AuthFile) \
    X(MaxBodySize) \
    X(Gzip) \
    X(GzipLevel) \
    X(AccessLog) \
    X(ErrorLog) \
    X(StatusPage) \
    X(ServerName)
// clang-format on

// clang-format off
#define VALDORAN_BENCH_CHANNELS(X) \
    X(Channel00) \
    X(Channel01) \
    X(Channel02) \
    X(Channel03) \
    X(Channel04) \
    X(Channel05) \
    X(Channel06) \
    X(Channel07) \
    X(Channel08) \
    X(Channel09) \
    X(Channel10) \
    X(Channel11) \
    X(Channel12) \
    X(Channel13) \
    X(Channel14) \
    X(Channel15) \
    X(Channel16) \
    X(Channel17) \
    X(Channel18) \
    X(Channel19) \
    X(Channel20) \
    X(Channel21) \
    X(Channel22) \
    X(Channel23) \
    X(Channel24) \
    X(Channel25) \
    X(Channel26) \
    X(Channel27) \
    X(Channel28) \
    X(Channel29) \
    X(Channel30) \
    X(Channel31) \
    X(Channel32) \
    X(Channel33) \
    X(Channel34) \
    X(Channel35) \
    X(Channel36) \
    X(Channel37) \
    X(Channel38) \
    X(Channel39) \
    X(Channel40) \
    X(Channel41) \
    X(Channel42) \
    X(Channel43) \
    X(Channel44) \
    X(Channel45) \
    X(Channel46) \
    X(Channel47) \
    X(Channel48) \
    X(Channel49)
// clang-format on

#define VALDORAN_BENCH_SETTINGS_FIELD(Name) VALDORAN_BENCH_FIELD(WideSettings, Name)
// A list passes its macro a name and nothing else, while the field macro also needs the class, so
// this step fixes the class. Channel07 becomes get_Channel07, set_Channel07, my_Channel07 = 0 and
// the public property Channel07.
#define VALDORAN_BENCH_CHANNELS_FIELD(Name) VALDORAN_BENCH_FIELD(WideChannels, Name)
// NOLINTEND(cppcoreguidelines-macro-usage)

class WideSettings {
    // No semicolon follows, as each entry supplies its own. Each entry also opens with `private:`
    // and ends under `public:`, so the accessors and the field stay private while the property is
    // public, whichever entry came before.
    VALDORAN_BENCH_SETTINGS(VALDORAN_BENCH_SETTINGS_FIELD)

public:
    // A name added to the list alone would give the class a property that this description lacks.
    // The first ten names are those of Settings, in the same order, but here each stands for an
    // `int`.
    VALDORAN_DESCRIBE(WideSettings, Port, Host, Timeout, Retries, Verbose, User, Ratio, Workers,
                      Mode, Limit, Backlog, KeepAlive, MaxConnections, ReadTimeout, WriteTimeout,
                      IdleTimeout, BufferSize, Compression, LogLevel, LogFile, PidFile, Root, Index,
                      Charset, Locale, TimeZone, CacheSize, CacheTtl, Threads, Priority, Nice,
                      Group, Umask, Listen, Backend, Proxy, ProxyTimeout, SslCert, SslKey,
                      SslCiphers, SslProtocols, Realm, AuthFile, MaxBodySize, Gzip, GzipLevel,
                      AccessLog, ErrorLog, StatusPage, ServerName);
};

// Every name has nine characters and the first seven are shared, so neither length nor opening
// letters tell two apart: Channel10 and Channel11 differ in the last character alone, Channel00
// and Channel10 in the one before it.
class WideChannels {
    VALDORAN_BENCH_CHANNELS(VALDORAN_BENCH_CHANNELS_FIELD)

public:
    // The order follows the list, so a channel's number is also its place here, counted from zero.
    VALDORAN_DESCRIBE(WideChannels, Channel00, Channel01, Channel02, Channel03, Channel04,
                      Channel05, Channel06, Channel07, Channel08, Channel09, Channel10, Channel11,
                      Channel12, Channel13, Channel14, Channel15, Channel16, Channel17, Channel18,
                      Channel19, Channel20, Channel21, Channel22, Channel23, Channel24, Channel25,
                      Channel26, Channel27, Channel28, Channel29, Channel30, Channel31, Channel32,
                      Channel33, Channel34, Channel35, Channel36, Channel37, Channel38, Channel39,
                      Channel40, Channel41, Channel42, Channel43, Channel44, Channel45, Channel46,
                      Channel47, Channel48, Channel49);
};

#undef VALDORAN_BENCH_SETTINGS_FIELD
#undef VALDORAN_BENCH_CHANNELS_FIELD
#undef VALDORAN_BENCH_SETTINGS
#undef VALDORAN_BENCH_CHANNELS
#undef VALDORAN_BENCH_FIELD

}  // namespace bench

#endif  // VALDORAN_BENCH_WIDE_OWNER_HPP
