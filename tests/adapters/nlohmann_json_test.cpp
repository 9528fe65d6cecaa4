// valdoran/nlohmann_json.hpp: JSON is made from every readable property
// and read into every writable one, and an owner's `to_json` and
// `from_json` are written as nlohmann/json's documentation writes them; a
// described owner converts with none written, unless it has its own.

#include "valdoran/nlohmann_json.hpp"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <type_traits>

#include "owners.hpp"
#include "valdoran/described.hpp"

namespace adapters_test {

using nlohmann::json;

// The owners that are converted as a whole: one per kind that can be both
// read and written.
template <typename Owner>
inline constexpr bool converts_whole_v =
    std::is_same_v<Owner, ValueOwner> || std::is_same_v<Owner, DerivedOwner> ||
    std::is_same_v<Owner, ReadWriteOwner> || std::is_same_v<Owner, EmbeddedReadWriteOwner>;

// The `enable_if_t` parameter takes this overload out for owners outside `converts_whole_v`, so
// `Station`, `Sink` and `Custom` convert by other means. nlohmann/json finds it by
// argument-dependent lookup, which is why it sits in the namespace of the owners.
template <typename Owner, std::enable_if_t<converts_whole_v<Owner>, int> = 0>
void to_json(json& j, const Owner& o) {
    // Each inner pair starts with a string, so nlohmann/json builds an object rather than an array
    // of arrays. The properties are passed as they are, with no call to `get`, so the conversion
    // has to come from the adapter.
    j = json{{"count", o.Count}, {"name", o.Name}, {"items", o.Items}};
}

// `at` throws when a key is absent, so all three keys are required here, whereas a described owner
// leaves a missing one untouched. The members are written in turn: a missing "name" throws after
// `Count` has already been changed.
template <typename Owner, std::enable_if_t<converts_whole_v<Owner>, int> = 0>
void from_json(const json& j, Owner& o) {
    j.at("count").get_to(o.Count);
    j.at("name").get_to(o.Name);
    j.at("items").get_to(o.Items);
}

// A described owner with a property of every kind and a nested described
// value, and no `to_json` or `from_json`.
struct Spot {
    valdoran::Property<int> X{1};
    valdoran::Property<int> Y{2};
    VALDORAN_DESCRIBE(Spot, X, Y);
};

// `Key` and `Name` share `set_name`, and `Pin` sets the field that `Uptime` and `Serial` read, so
// a write through a write-only property can be seen in `name()` or `count()`. Given both "Key":
// "k" and "Name": "attic", the expected name is "attic", which needs `Name` to be written after
// `Key`.
struct Station : Fields {
    VALDORAN_RO(Station, Uptime, count);
    VALDORAN_WO(Station, Key, set_name);
    VALDORAN_RW(Station, Name, name, set_name);
    valdoran::ROProperty<int, Station, &Fields::count> Serial{this};
    valdoran::WOProperty<int, Station, &Fields::set_count> Pin{this};
    valdoran::RWProperty<std::vector<int>, Station, &Fields::items, &Fields::set_items> Items{this};
    valdoran::Property<bool> Open;
    Mirrored<int> Level{5};
    valdoran::Property<Spot> Where;
    // The order here is what the `nlohmann::ordered_json` output is checked against, so moving a
    // name changes the expected text of that case.
    VALDORAN_DESCRIBE(Station, Uptime, Key, Name, Serial, Pin, Items, Open, Level, Where);
};

// Nothing to read: an empty object still.
struct Sink : Fields {
    VALDORAN_WO(Sink, Name, set_name);
    VALDORAN_DESCRIBE(Sink, Name);
};

// A described owner with its own conversions, which are used.
struct Custom {
    valdoran::Property<int> Count{3};
    VALDORAN_DESCRIBE(Custom, Count);
};

// The key "count_of" differs from the property's name, so the output tells whether this function
// or a conversion made from the description ran.
void to_json(json& j, const Custom& c) { j = json{{"count_of", c.Count}}; }

void from_json(const json& j, Custom& c) { j.at("count_of").get_to(c.Count); }

}  // namespace adapters_test

namespace {

using namespace adapters_test;
using nlohmann::json;

// A write-only property has no value to convert, and a read-only one
// takes none.
template <typename Property, typename = void>
inline constexpr bool reads_json_v = false;
// Chosen when `get_to` on a const json accepts the property; otherwise the substitution fails
// quietly and the primary template's false stands.
template <typename Property>
inline constexpr bool reads_json_v<
    Property,
    std::void_t<decltype(std::declval<const json&>().get_to(std::declval<Property&>()))>> = true;

static_assert(!std::is_constructible_v<json, const decltype(WriteOnlyOwner::Name)&>);
static_assert(!std::is_constructible_v<json, const decltype(EmbeddedWriteOnlyOwner::Name)&>);
static_assert(!reads_json_v<decltype(ReadOnlyOwner::Name)>);
static_assert(!reads_json_v<decltype(EmbeddedReadOnlyOwner::Name)>);
// Guards the two checks above: a trait that was false for every type would pass them and fail
// here.
static_assert(reads_json_v<decltype(ReadWriteOwner::Name)>);

// `json` keeps object keys sorted, so "items" comes before "name" whatever order a case inserted
// them in, and whole strings can be compared.
const char* const shown = R"({"count":3,"items":[1,2],"name":"hall"})";
const json written = {{"count", 4}, {"name", "hut"}, {"items", {3}}};
const char* const shown_written = R"({"count":4,"items":[3],"name":"hut"})";

// JSON made from each property of a readable owner, in the forms users write.
template <typename Owner>
std::string made_from() {
    const Owner o;
    // Three forms are tried: copy-initialisation here needs an implicit conversion, `k["name"]`
    // needs assignment to an existing json, and `emplace` constructs the element from the
    // property.
    json j = o.Count;
    json k;
    k["name"] = o.Name;
    k["count"] = j;
    k.emplace("items", o.Items);
    return k.dump();
}

// What an owner holds after `write` wrote `written` into it.
template <typename Owner, typename Write>
std::string after(Write write) {
    Owner o;
    write(o);
    // Write-only properties cannot be read back, so owners built on `Fields` are inspected through
    // its accessors. `ValueOwner` and `DerivedOwner` have no `Fields` base and are read through
    // `get`, which for `Mirrored` is the override.
    if constexpr (std::is_base_of_v<Fields, Owner>) {
        return json{{"count", o.count()}, {"name", o.name()}, {"items", o.items()}}.dump();
    } else {
        return json{{"count", o.Count.get()}, {"name", o.Name.get()}, {"items", o.Items.get()}}
            .dump();
    }
}

const auto assigned = [](auto& o) {
    o.Count = written["count"];
    o.Name = written["name"];
    o.Items = written["items"];
};

const auto got_to = [](auto& o) {
    written.at("count").get_to(o.Count);
    written.at("name").get_to(o.Name);
    written.at("items").get_to(o.Items);
};

const auto from_whole = [](auto& o) { written.get_to(o); };

// An element of an indexed property of each family, made into JSON and
// assigned from it.
std::string element_made() {
    const IndexedOwner o;
    json j = o.Count[1];
    j = json{{"count", j}, {"name", o.Name[0]}};
    return j.dump();
}

std::string element_assigned() {
    IndexedOwner o;
    // Cell 0 alone is written, so counts { 3, 4 } become { 4, 4 } and names { "hall", "hut" }
    // become { "hut", "hut" }. The arrays are then read directly, past the properties.
    o.Count[0] = written["count"];
    o.Name[0] = written["name"];
    return json{{"counts", o.my_counts}, {"names", o.my_names}}.dump();
}

template <typename Owner>
std::string whole() {
    const Owner o;
    const json j = o;
    return j.dump();
}

// What a station holds, its write-only properties' fields included.
std::string held(const Station& s) {
    // `count()` and `name()` reveal what `Pin` and `Key` wrote. The inner braces of "where" hold
    // two numbers and no string-led pairs, so they make an array, [1,2] by default.
    return json{{"count", s.count()},     {"name", s.name()},
                {"items", s.items()},     {"open", s.Open.get()},
                {"level", s.Level.get()}, {"where", {s.Where.get().X.get(), s.Where.get().Y.get()}}}
        .dump();
}

const char* const station_shown =
    R"({"Items":[1,2],"Level":5,"Name":"hall","Open":false,"Serial":3,"Uptime":3,)"
    R"("Where":{"X":1,"Y":2}})";
const char* const station_held =
    R"({"count":3,"items":[1,2],"level":5,"name":"hall","open":false,"where":[1,2]})";

// A station read from `text`, or the error nlohmann/json reported.
std::string read_station(const char* text) {
    // A fresh station per call, so keys missing from `text` leave the defaults that `station_held`
    // spells out. On an exception the message is returned instead of the state, whether parsing or
    // conversion threw.
    Station station;
    try {
        json::parse(text).get_to(station);
    } catch (const std::exception& error) {
        return error.what();
    }
    return held(station);
}

std::string ordered(const Station& station) { return nlohmann::ordered_json(station).dump(); }

std::string round_trip() {
    Station from;
    from.Name = "attic";
    from.Open = true;
    from.Level = 9;
    from.Where = Spot{};
    const json j = from;
    const auto to = j.get<Station>();
    // The "Uptime" and "Serial" keys in `j` are read-only and ignored on the way back; they agree
    // because both stations still count 3. On a mismatch both texts are returned, which shows the
    // difference.
    return json(to).dump() == j.dump() ? "same" : json(to).dump() + " from " + j.dump();
}

std::string custom() {
    Custom c;
    // With both keys present the result tells the conversions apart: `Custom`'s own reads 8 from
    // "count_of", while one driven by the description would look for "Count" and find 9.
    json::parse(R"({"count_of": 8, "Count": 9})").get_to(c);
    return json(c).dump();
}

}  // namespace

int main() {
    const Case cases[] = {
        {"Property<T> made into JSON", made_from<ValueOwner>(), shown},
        {"derived Property<T> made into JSON", made_from<DerivedOwner>(), shown},
        {"ROProperty made into JSON", made_from<ReadOnlyOwner>(), shown},
        {"RWProperty made into JSON", made_from<ReadWriteOwner>(), shown},
        {"EmbeddedROProperty made into JSON", made_from<EmbeddedReadOnlyOwner>(), shown},
        {"EmbeddedRWProperty made into JSON", made_from<EmbeddedReadWriteOwner>(), shown},

        {"Property<T> = json", after<ValueOwner>(assigned), shown_written},
        {"derived Property<T> = json", after<DerivedOwner>(assigned), shown_written},
        {"WOProperty = json", after<WriteOnlyOwner>(assigned), shown_written},
        {"RWProperty = json", after<ReadWriteOwner>(assigned), shown_written},
        {"EmbeddedWOProperty = json", after<EmbeddedWriteOnlyOwner>(assigned), shown_written},
        {"EmbeddedRWProperty = json", after<EmbeddedReadWriteOwner>(assigned), shown_written},

        {"get_to(Property<T>)", after<ValueOwner>(got_to), shown_written},
        {"get_to(derived Property<T>)", after<DerivedOwner>(got_to), shown_written},
        {"get_to(WOProperty)", after<WriteOnlyOwner>(got_to), shown_written},
        {"get_to(RWProperty)", after<ReadWriteOwner>(got_to), shown_written},
        {"get_to(EmbeddedWOProperty)", after<EmbeddedWriteOnlyOwner>(got_to), shown_written},
        {"get_to(EmbeddedRWProperty)", after<EmbeddedReadWriteOwner>(got_to), shown_written},

        {"to_json(owner of Property<T>)", whole<ValueOwner>(), shown},
        {"to_json(owner of derived Property<T>)", whole<DerivedOwner>(), shown},
        {"to_json(owner of RWProperty)", whole<ReadWriteOwner>(), shown},
        {"to_json(owner of EmbeddedRWProperty)", whole<EmbeddedReadWriteOwner>(), shown},
        {"from_json(owner of Property<T>)", after<ValueOwner>(from_whole), shown_written},
        {"from_json(owner of derived Property<T>)", after<DerivedOwner>(from_whole), shown_written},
        {"from_json(owner of RWProperty)", after<ReadWriteOwner>(from_whole), shown_written},
        {"from_json(owner of EmbeddedRWProperty)", after<EmbeddedReadWriteOwner>(from_whole),
         shown_written},

        {"described owner to JSON", whole<Station>(), station_shown},
        {"in the order of the description", ordered(Station{}),
         R"({"Uptime":3,"Name":"hall","Serial":3,"Items":[1,2],"Open":false,"Level":5,)"
         R"("Where":{"X":1,"Y":2}})"},
        {"described owner from JSON",
         read_station(R"({"Name": "attic", "Key": "k", "Pin": 4, "Items": [7], "Open": true,)"
                      R"( "Level": 6, "Where": {"Y": 8}})"),
         R"({"count":4,"items":[7],"level":6,"name":"attic","open":true,"where":[1,8]})"},
        {"a write-only property from JSON", read_station(R"({"Key": "k"})"),
         R"({"count":3,"items":[1,2],"level":5,"name":"k","open":false,"where":[1,2]})"},
        {"read-only and unknown keys ignored",
         read_station(R"({"Uptime": 1, "Serial": 2, "Other": 3})"), station_held},
        {"missing keys untouched", read_station("{}"), station_held},
        {"a value of the wrong type", read_station(R"({"Name": 5})"),
         "[json.exception.type_error.302] type must be string, but is number"},
        {"a nested value of the wrong type", read_station(R"({"Where": {"X": "1"}})"),
         "[json.exception.type_error.302] type must be number, but is string"},
        {"no object", read_station("[1]"),
         "[json.exception.type_error.302] type must be object, but is array"},
        {"round trip", round_trip(), "same"},
        {"nothing readable", whole<Sink>(), "{}"},
        {"an owner's own to_json and from_json", custom(), R"({"count_of":8})"},
        {"indexed elements made into JSON", element_made(), R"({"count":4,"name":"hall"})"},
        {"indexed element = json", element_assigned(), R"({"counts":[4,4],"names":["hut","hut"]})"},
    };
    // Any number of failures becomes 1, since a raw count could wrap to 0 in an exit status that
    // keeps eight bits.
    return failures_in(cases) == 0 ? 0 : 1;
}
