// Owners that declare properties stay regular types: their generated copy
// and move operations give every property of the new object to the new
// object, assignment moves values, never bindings, and none of them calls
// an accessor. Both families of accessor properties are held to it.

#include "valdoran/properties.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using valdoran::Property;
using valdoran::ROProperty;
using valdoran::RWProperty;
using valdoran::WOProperty;

// Long enough to live on the heap, so a moved-from string is really empty
// and a dangling read is seen by AddressSanitizer.
std::string long_text(const std::string& seed) { return seed + std::string(200, '.') + seed; }

class PersonFields;

// Every accessor call, in order, with the object it ran on.
struct Call {
    char what;  // 'r' for the name getter, 'w' for the name setter
    const PersonFields* on;
    bool operator==(const Call& other) const { return what == other.what && on == other.on; }
};
std::vector<Call> calls;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// The fields and accessors of a person; each owner below declares the same
// properties over them, one with each family of accessor properties.
class PersonFields {
protected:
    [[nodiscard]] std::string name() const {
        calls.push_back({'r', this});
        return my_name;
    }
    std::string set_name(const std::string& value) {
        calls.push_back({'w', this});
        my_name = value;
        return my_name;
    }
    [[nodiscard]] int age() const { return my_age; }
    void write_note(const std::string& value) { my_note = value; }

public:
    PersonFields(std::string name, int age) : my_name(std::move(name)), my_age(age) {}

    std::string my_name;
    int my_age;
    std::string my_note;
};

class Person : public PersonFields {
public:
    Person(std::string name, int age) : PersonFields(std::move(name), age) { Note.bind(this); }

    RWProperty<std::string, Person, &Person::name, &Person::set_name> Name{this};
    ROProperty<int, Person, &Person::age> Age{this};
    WOProperty<std::string, Person, &Person::write_note> Note;
    Property<std::string> Nick;
};

class EmbeddedPerson : public PersonFields {
public:
    using PersonFields::PersonFields;

    VALDORAN_RW(EmbeddedPerson, Name, name, set_name);
    VALDORAN_RO(EmbeddedPerson, Age, age);
    VALDORAN_WO(EmbeddedPerson, Note, write_note);
    Property<std::string> Nick;
};

void PrintTo(const Call& call, std::ostream* out) { *out << call.what << '@' << call.on; }

// Changes the fields of `person` directly and expects every property of
// `person` to see exactly that: a property still bound to another object
// would not.
template <typename Owner>
void expect_bound_to_itself(Owner& person, const std::string& seed) {
    person.my_name = long_text("name of " + seed);
    person.my_age = static_cast<int>(seed.size());
    EXPECT_EQ(person.Name.get(), person.my_name) << seed;
    EXPECT_EQ(person.Age.get(), person.my_age) << seed;
    person.Note = long_text("note of " + seed);
    EXPECT_EQ(person.my_note, long_text("note of " + seed)) << seed;
}

enum class Operation { copy_construct, move_construct, copy_assign, move_assign };

struct OwnerCopyCase {
    const char* name;
    Operation operation;
    bool source_keeps_its_values;
};

void PrintTo(const OwnerCopyCase& copy, std::ostream* out) { *out << copy.name; }

// Makes `target` from `source` by `operation`.
template <typename Owner>
void apply(Operation operation, Owner& source, std::optional<Owner>& target) {
    if (operation == Operation::copy_assign || operation == Operation::move_assign) {
        target.emplace(long_text("Bob"), 7);
        calls.clear();
    }
    switch (operation) {
        case Operation::copy_construct:
            target.emplace(source);
            break;
        case Operation::move_construct:
            target.emplace(std::move(source));
            break;
        case Operation::copy_assign:
            *target = source;
            break;
        // The generated move assignment moves my_name first; a read of the
        // source's name after that would overwrite the target's with "".
        case Operation::move_assign:
            *target = std::move(source);
            break;
    }
}

template <typename Owner>
void check_owner_copy(const OwnerCopyCase& param) {
    std::optional<Owner> source(std::in_place, long_text("Ada"), 36);
    source->Nick = long_text("nick");
    source->Note = long_text("first note");
    std::optional<Owner> target;
    calls.clear();
    apply(param.operation, *source, target);

    EXPECT_TRUE(calls.empty()) << "copying or assigning an owner calls no accessor; calls: "
                               << calls.size();
    EXPECT_EQ(target->my_name, long_text("Ada"));
    EXPECT_EQ(target->Name.get(), long_text("Ada"));
    EXPECT_EQ(target->Age.get(), 36);
    EXPECT_EQ(target->my_note, long_text("first note"));
    EXPECT_EQ(target->Nick.get(), long_text("nick"));
    if (param.source_keeps_its_values) {
        EXPECT_EQ(source->Name.get(), long_text("Ada"));
        EXPECT_EQ(source->Nick.get(), long_text("nick"));
    }

    expect_bound_to_itself(*source, "source");
    expect_bound_to_itself(*target, "target");
    EXPECT_EQ(target->Name.get(), long_text("name of target"));

    source.reset();  // nothing of the target may point into the source
    expect_bound_to_itself(*target, "target after the source is gone");
}

class OwnerCopy : public ::testing::TestWithParam<OwnerCopyCase> {};

TEST_P(OwnerCopy, GivesEveryPropertyToItsOwnObjectAndCallsNoAccessor) {
    check_owner_copy<Person>(GetParam());
}

TEST_P(OwnerCopy, OfEmbeddedPropertiesToo) { check_owner_copy<EmbeddedPerson>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Owner, OwnerCopy,
    ::testing::Values(OwnerCopyCase{"CopyConstruct", Operation::copy_construct, true},
                      OwnerCopyCase{"MoveConstruct", Operation::move_construct, false},
                      OwnerCopyCase{"CopyAssign", Operation::copy_assign, true},
                      OwnerCopyCase{"MoveAssign", Operation::move_assign, false}),
    [](const ::testing::TestParamInfo<OwnerCopyCase>& param_info) {
        return std::string(param_info.param.name);
    });

// What both families must do alike, run on an owner of each.
template <typename Owner>
class EitherFamily : public ::testing::Test {};
using Families = ::testing::Types<Person, EmbeddedPerson>;
struct FamilyName {
    template <typename Owner>
    static std::string GetName(int /*index*/) {
        return std::is_same_v<Owner, Person> ? "Bound" : "Embedded";
    }
};
TYPED_TEST_SUITE(EitherFamily, Families, FamilyName);

TYPED_TEST(EitherFamily, ReadWritePropertyAssignsTheValueBetweenOwners) {
    TypeParam ada(long_text("Ada"), 36);
    TypeParam bob(long_text("Bob"), 7);
    calls.clear();
    ada.Name = bob.Name;
    EXPECT_EQ(calls, (std::vector<Call>{{'r', &bob}, {'w', &ada}}));
    EXPECT_EQ(ada.my_name, long_text("Bob"));
    expect_bound_to_itself(ada, "ada");
    expect_bound_to_itself(bob, "bob");

    calls.clear();
    ada.Name = ada.Name;  // the same as the compiler's put(get())
    EXPECT_EQ(calls, (std::vector<Call>{{'r', &ada}, {'w', &ada}}));

    bob.my_name = long_text("Bob again");
    calls.clear();
    EXPECT_EQ(ada.Name.set(bob.Name), long_text("Bob again")) << "set takes one too";
    EXPECT_EQ(calls, (std::vector<Call>{{'r', &bob}, {'w', &ada}}));
}

TYPED_TEST(EitherFamily, ContainersGrowAndEraseAndKeepEveryPropertyOnItsElement) {
    std::vector<TypeParam> people;
    for (int i = 0; i < 1000; ++i) {
        people.emplace_back(long_text(std::to_string(i)), i);  // reallocates many times
        people.back().Note = std::to_string(i);
        people.back().Nick = long_text("nick " + std::to_string(i));
    }
    people.erase(people.begin(), people.begin() + 10);  // assigns each later element down
    calls.clear();
    for (int i = 10; i < 1000; ++i) {
        TypeParam& person = people[static_cast<std::size_t>(i - 10)];
        ASSERT_EQ(person.my_name, long_text(std::to_string(i)));
        ASSERT_EQ(person.Age.get(), i);
        ASSERT_EQ(person.Nick.get(), long_text("nick " + std::to_string(i)));
        person.Note = "seen";
        ASSERT_EQ(person.my_note, "seen");
    }
    EXPECT_EQ(people.back().Name.get(), long_text("999"));

    std::map<int, TypeParam> by_age;
    by_age.emplace(1, people[1]);
    std::map<int, TypeParam> copied = by_age;
    by_age.erase(1);
    EXPECT_EQ(copied.at(1).Name.get(), long_text("11"));
    expect_bound_to_itself(copied.at(1), "map element");

    std::optional<TypeParam> maybe(people[2]);
    std::optional<TypeParam> moved(std::move(maybe));
    maybe.reset();
    EXPECT_EQ(moved->Age.get(), 12);
    expect_bound_to_itself(*moved, "optional");
}

template <typename Owner>
Owner choose(bool first) {
    Owner one(long_text("one"), 1);
    Owner two(long_text("two"), 2);
    if (first) {
        return one;  // two candidates: no named return value elision
    }
    return two;
}

TYPED_TEST(EitherFamily, ReturnedByValueAfterTheLocalIsGone) {
    for (const bool first : {true, false}) {
        TypeParam chosen = choose<TypeParam>(first);
        EXPECT_EQ(chosen.Name.get(), long_text(first ? "one" : "two"));
        EXPECT_EQ(chosen.Age.get(), first ? 1 : 2);
        expect_bound_to_itself(chosen, "chosen");
    }
}

template <typename Base>
class Employee : public Base {
    [[nodiscard]] std::string title() const { return my_title; }

public:
    using Base::Base;
    std::string my_title = long_text("engineer");
    ROProperty<std::string, Employee, &Employee::title> Title{this};
};

template <typename Base>
struct Team {
    Employee<Base> lead{long_text("Grace"), 45};
    int size = 3;
};

TYPED_TEST(EitherFamily, DerivedOwnersAndOwnersInsideOtherClasses) {
    std::optional<Team<TypeParam>> team(std::in_place);
    const Team<TypeParam> copy = *team;
    team.reset();
    Employee<TypeParam> lead = copy.lead;
    EXPECT_EQ(copy.lead.Name.get(), long_text("Grace"));
    EXPECT_EQ(copy.lead.Title.get(), long_text("engineer"));
    lead.my_title = "director";
    EXPECT_EQ(lead.Title.get(), "director");
    EXPECT_EQ(copy.lead.Title.get(), long_text("engineer"));
    expect_bound_to_itself(lead, "lead");
}

// The property is its owner's first member, at the owner's own address; in
// an array, the one before ends exactly where it starts.
class Badge {
    [[nodiscard]] int number() const { return my_number; }

public:
    explicit Badge(int number) : my_number(number) {}

    ROProperty<int, Badge, &Badge::number> Number{this};
    int my_number;
};

struct BadgeView {
    const char* name;
    int target;  // the badge that badges[1] views, or 1 for itself
};

void PrintTo(const BadgeView& view, std::ostream* out) { *out << view.name; }

class Rebinding : public ::testing::TestWithParam<BadgeView> {};

TEST_P(Rebinding, ACopyFollowsItsOwnerOrKeepsItsView) {
    static_assert(std::is_standard_layout_v<Badge> && offsetof(Badge, Number) == 0);
    Badge badges[3] = {Badge(10), Badge(11), Badge(12)};
    const auto target = static_cast<std::size_t>(GetParam().target);
    badges[1].Number.bind(&badges[target]);
    const Badge copy = badges[1];
    badges[target].my_number = 40;
    const int expected = target == 1 ? 11 : 40;  // a copy bound to itself reads itself
    EXPECT_EQ(copy.Number.get(), expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, Rebinding,
                         ::testing::Values(BadgeView{"PropertyAtTheStartOfItsOwner", 1},
                                           BadgeView{"ViewEndingWhereThePropertyStarts", 0},
                                           BadgeView{"ViewAboveTheProperty", 2}),
                         [](const ::testing::TestParamInfo<BadgeView>& param_info) {
                             return std::string(param_info.param.name);
                         });

TEST(OwnerCopy, ViewsStayOnTheirTargetAndUnboundStaysUnbound) {
    Person watched(long_text("watched"), 50);
    Person watcher(long_text("watcher"), 20);
    watcher.Age.bind(&watched);  // a view onto another object
    watcher.Note.bind(nullptr);

    const Person copy = watcher;
    watched.my_age = 51;
    EXPECT_EQ(copy.Age.get(), 51);
    try {
        Person writable = copy;
        writable.Note = "lost";
        FAIL() << "an unbound copy wrote";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "ERROR: Invalid use of the class WOProperty, my_object is not initialized.");
    }

    watcher.Age.bind(nullptr);
    const Person unbound = watcher;
    EXPECT_THROW((void)unbound.Age.get(), std::logic_error);

    Person assigned(long_text("assigned"), 5);
    assigned = watcher;  // assignment moves values, never bindings
    EXPECT_EQ(assigned.Age.get(), 20);
    assigned.Note = "kept";
    EXPECT_EQ(assigned.my_note, "kept");
}

}  // namespace
