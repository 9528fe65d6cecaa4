// Reading properties from a stream and swapping them: each writable kind
// reads one value and makes one `set`, as a variable would take one
// extraction; read-write accessor properties swap their values through
// their accessors, value properties swap as objects.

#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#if __cplusplus >= 202002L
#include <concepts>
#endif

namespace {

// Every accessor call, in order.
std::vector<std::string> calls;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// The accessors are private and log their own name in `calls` before they touch a field, so a test
// can check the exact sequence of calls as well as the values. The properties may name them
// because they are declared inside the class. The fields are public, so that tests read them
// without adding to the log.
class Person {
    [[nodiscard]] int age() const {
        calls.emplace_back("age");
        return my_age;
    }
    void set_age(int value) {
        calls.emplace_back("set_age");
        my_age = value;
    }
    [[nodiscard]] std::string name() const {
        calls.emplace_back("name");
        return my_name;
    }
    // For the properties whose value type is a reference: reads in place.
    [[nodiscard]] const std::string& name_in_place() const {
        // Logs the same word as `name()`, so a property over this getter gives the same expected
        // log as one over the by-value getter.
        calls.emplace_back("name");
        return my_name;
    }
    std::string set_name(const std::string& value) {
        calls.emplace_back("set_name");
        my_name = value;
        return my_name;
    }

public:
    Person(int age, std::string name) : my_age(age), my_name(std::move(name)) {}

    int my_age;
    std::string my_name;
    valdoran::RWProperty<int, Person, &Person::age, &Person::set_age> Age{this};
    valdoran::RWProperty<std::string, Person, &Person::name, &Person::set_name> Name{this};
    valdoran::WOProperty<int, Person, &Person::set_age> NewAge{this};
    VALDORAN_RW(Person, EmbeddedAge, age, set_age);
    VALDORAN_WO(Person, EmbeddedNewAge, set_age);
    VALDORAN_RW(Person, EmbeddedName, name, set_name);
    // Holds a string of its own with no link to `my_name`, so nothing done to it shows up in
    // `calls`.
    valdoran::Property<std::string> Nick;
    // What is read from a stream or swapped into these is a `std::string`,
    // not the reference that reads give.
    valdoran::RWProperty<const std::string&, Person, &Person::name_in_place, &Person::set_name>
        NameInPlace{this};
    // Has to come before the next declaration, which uses `valdoran_place_EmbeddedNameInPlace`.
    VALDORAN_PLACE(Person, EmbeddedNameInPlace);
    valdoran::EmbeddedRWProperty<const std::string&, Person, &Person::name_in_place,
                                 &Person::set_name, valdoran_place_EmbeddedNameInPlace>
        EmbeddedNameInPlace;
};

// Puts a space before each entry but the first: "set_age" and "set_name" give "set_age set_name".
// An empty log gives "", which the tests take as proof that no accessor ran.
std::string joined() {
    std::string out;
    for (const std::string& call : calls) out += (out.empty() ? "" : " ") + call;
    return out;
}

// `read` is a plain function pointer, so the lambdas in the table capture nothing and work through
// their arguments alone. `age` and `name` are the owner's fields afterwards, and `calls` is the
// expected log as `joined()` prints it, not the global vector.
struct ExtractionCase {
    const char* what;
    void (*read)(std::istream& in, Person& person);
    int age;
    std::string name;
    const char* calls;
};

void PrintTo(const ExtractionCase& extraction, std::ostream* out) { *out << extraction.what; }

class Extraction : public ::testing::TestWithParam<ExtractionCase> {};

TEST_P(Extraction, ReadsOneValueAndSetsItOnce) {
    // Both start values differ from the input, so a write that does not land is noticed.
    Person person(1, "nobody");
    std::istringstream in("36 Ada");
    calls.clear();
    GetParam().read(in, person);
    // Reading "Ada" runs into the end of the input and sets eofbit, but a stream tests false only
    // on failbit or badbit.
    EXPECT_TRUE(in) << "both reads succeeded";
    EXPECT_EQ(person.my_age, GetParam().age);
    EXPECT_EQ(person.my_name, GetParam().name);
    EXPECT_EQ(joined(), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, Extraction,
    ::testing::Values(
        ExtractionCase{"ReadWrite", [](std::istream& in, Person& p) { in >> p.Age >> p.Name; }, 36,
                       "Ada", "set_age set_name"},
        ExtractionCase{"ReadWriteOfAReference",
                       [](std::istream& in, Person& p) { in >> p.Age >> p.NameInPlace; }, 36, "Ada",
                       "set_age set_name"},
        ExtractionCase{"WriteOnly",
                       [](std::istream& in, Person& p) {
                           // The word goes to a local, so that the second extraction still takes
                           // place while `my_name` keeps "nobody".
                           std::string name;
                           in >> p.NewAge >> name;
                       },
                       36, "nobody", "set_age"},
        ExtractionCase{"EmbeddedReadWrite",
                       [](std::istream& in, Person& p) { in >> p.EmbeddedAge >> p.EmbeddedName; },
                       36, "Ada", "set_age set_name"},
        ExtractionCase{"EmbeddedWriteOnly",
                       [](std::istream& in, Person& p) {
                           std::string name;
                           in >> p.EmbeddedNewAge >> name;
                       },
                       36, "nobody", "set_age"},
        ExtractionCase{"Value",
                       [](std::istream& in, Person& p) {
                           int age = 0;
                           in >> age >> p.Nick;
                           // Copies the results into the fields that the shared checks look at.
                           // The setters would log their calls and spoil the empty log expected
                           // here.
                           p.my_age = age;
                           p.my_name = p.Nick.get();
                       },
                       36, "Ada", ""},
        ExtractionCase{"TemporaryStream",
                       [](std::istream& in, Person& p) {
                           // The iterators drain the buffer without touching the state flags of
                           // `in`, so the later check on `in` still holds. The text then feeds an
                           // unnamed stream, which makes the extraction start from an rvalue.
                           std::istringstream(
                               std::string(std::istreambuf_iterator<char>(in), {})) >>
                               p.Age >> p.Name;
                       },
                       36, "Ada", "set_age set_name"}),
    [](const ::testing::TestParamInfo<ExtractionCase>& param_info) {
        return std::string(param_info.param.what);
    });

TEST(Streams, AFailedReadSetsNothingAndLeavesTheStreamFailed) {
    // A failed extraction of an `int` stores 0 in its target, so handing that on to the setter
    // would turn 7 into 0. The name is not read either, as the stream has already failed by then.
    Person person(7, "kept");
    std::istringstream in("not-a-number");
    calls.clear();
    in >> person.Age >> person.Name;
    EXPECT_TRUE(in.fail());
    std::istringstream empty;
    empty >> person.EmbeddedName;
    EXPECT_TRUE(empty.fail());
    EXPECT_EQ(joined(), "");
    EXPECT_EQ(person.my_age, 7);
    EXPECT_EQ(person.my_name, "kept");
}

TEST(Swap, ReadWritePropertiesSwapTheirValuesThroughTheirAccessors) {
    Person ada(36, "Ada");
    Person bob(7, "Bob");
    calls.clear();
    using std::swap;
    // Unqualified, so that argument-dependent lookup can find the library's `swap`. Both getters
    // have to run before either setter, or the first write would destroy a value not yet read.
    swap(ada.Name, bob.Name);
    EXPECT_EQ(joined(), "name name set_name set_name") << "one get and one set on each side";
    EXPECT_EQ(ada.my_name, "Bob");
    EXPECT_EQ(bob.my_name, "Ada");
    swap(ada.EmbeddedAge, bob.EmbeddedAge);
    EXPECT_EQ(ada.my_age, 7);
    EXPECT_EQ(bob.my_age, 36);
    // Over getters that return a reference to the field: each value is copied
    // before the first set overwrites it.
    swap(ada.NameInPlace, bob.NameInPlace);
    EXPECT_EQ(ada.my_name, "Ada");
    EXPECT_EQ(bob.my_name, "Bob");
    swap(ada.EmbeddedNameInPlace, bob.EmbeddedNameInPlace);
    EXPECT_EQ(ada.my_name, "Bob");
    EXPECT_EQ(bob.my_name, "Ada");
#if defined(__cpp_lib_ranges) && __cplusplus >= 202002L
    // `std::ranges::swap` does its own argument-dependent lookup and needs no using-declaration.
    // Ada starts here with 7 and "Bob", and gets 36 and "Ada" back.
    std::ranges::swap(ada.Age, bob.Age);
    std::ranges::swap(ada.EmbeddedName, bob.EmbeddedName);
    EXPECT_EQ(ada.my_age, 36);
    EXPECT_EQ(ada.my_name, "Ada");
#endif
}

// Counts the writes that reach it, as a derived value property may.
class CountedNick : public valdoran::Property<std::string> {
public:
    using valdoran::Property<std::string>::operator=;
    std::string set(const std::string& value) override {
        ++sets;
        // The qualified call stores the value; an unqualified `set` would dispatch back to this
        // override without end.
        return Property<std::string>::set(value);
    }
    int sets = 0;
};

TEST(Swap, ValuePropertiesSwapAsObjects) {
    Person ada(36, "Ada");
    Person bob(7, "Bob");
    ada.Nick = "ada";
    bob.Nick = "bob";
    using std::swap;
    swap(ada.Nick, bob.Nick);
    EXPECT_EQ(ada.Nick.get(), "bob");
    EXPECT_EQ(bob.Nick.get(), "ada");

    CountedNick first;
    CountedNick second;
    first = "first";
    swap(first, second);
    EXPECT_EQ(second.get(), "first");
    // The sum is checked because swapping whole objects may carry `sets` along with the text. The
    // assignment of "first" accounts for the 1; one `set` on each side would make it 3.
    EXPECT_EQ(first.sets + second.sets, 1) << "swapped as objects, through no set";
}

}  // namespace
