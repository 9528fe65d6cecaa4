// Expressions that must not compile: writes that would be lost, reads of
// what cannot be read, and views into a copy that dies with the expression.
// Each REFUSE_* case must be refused; with no case defined, the file must
// compile.

#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

#include <array>
#include <istream>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Sets up owners whose accessors differ in what decides whether a property expression may compile:
// returning a copy, a reference or a view, being const or not, taking an index or not, and having
// a getter, a setter or both. The preprocessor chain in main picks one group of statements to
// compile against them, and its last branch puts the same properties to permitted uses, so a
// refusal can be told from a property that never works. Owner's getters are const and its setters
// are not, while Joint's getters are all non-const. Level, Input, Reg, Status and Command share
// my_level, so a write through one changes what the others read.
class Owner {
    [[nodiscard]] std::vector<int> items() const { return my_items; }
    [[nodiscard]] const std::vector<int>& items_in_place() const { return my_items; }
    [[nodiscard]] std::string name() const { return my_name; }
    [[nodiscard]] std::string_view name_view() const { return my_name; }
    [[nodiscard]] std::map<int, int> index() const { return {{1, 2}}; }
    [[nodiscard]] std::optional<int> maybe() const { return 3; }
    [[nodiscard]] std::array<int, 2> pair() const { return {1, 2}; }
    [[nodiscard]] int level() const { return my_level; }
    void put_level(int value) { my_level = value; }
    [[nodiscard]] int reg(int address) const { return address + my_level; }
    // Stores the index plus the value, and reg adds the index again on reading, so a read does not
    // give back what was written: writing 3 at index 1 leaves my_level at 4, and index 1 then
    // reads 5.
    void set_reg(int address, int value) { my_level = address + value; }
    [[nodiscard]] std::vector<int> row(int index) const { return {index}; }

    std::vector<int> my_items{1, 2};
    std::string my_name = "name";
    int my_level = 0;

public:
    // The templates are handed `this` as well as the accessors, while the VALDORAN_ macros take
    // only the class, a name and the accessors. Many refusals are tried once on each kind.
    valdoran::ROProperty<std::vector<int>, Owner, &Owner::items> Items{this};
    valdoran::ROProperty<std::string, Owner, &Owner::name> Name{this};
    valdoran::ROProperty<int, Owner, &Owner::level> Level{this};
    valdoran::WOProperty<int, Owner, &Owner::put_level> Input{this};
    VALDORAN_RO(Owner, EmbeddedLevel, level);
    VALDORAN_WO(Owner, EmbeddedInput, put_level);
    VALDORAN_RW(Owner, Reg, reg, set_reg);
    // Shares its getter with Reg but names no setter, so a refused write to Status[1] is down to
    // the missing setter and not to the index.
    VALDORAN_RO(Owner, Status, reg);
    valdoran::WOProperty<int, Owner, &Owner::set_reg> Command{this};
    VALDORAN_RO(Owner, EmbeddedItems, items);
    // The getter returns a reference to my_items, so begin() and end() from two separate reads
    // still belong to one vector. Over Items, whose getter copies, they would belong to two.
    VALDORAN_RO(Owner, ItemsInPlace, items_in_place);
    VALDORAN_RO(Owner, NameView, name_view);
    VALDORAN_RO(Owner, Index, index);
    valdoran::ROProperty<std::optional<int>, Owner, &Owner::maybe> Maybe{this};
    VALDORAN_RO(Owner, Pair, pair);
    VALDORAN_RO(Owner, Rows, row);
};

// T is deduced from the argument as it stands, so given an element it becomes the element's own
// type, and no conversion to the value type is considered.
template <typename T>
void take(T /*value*/) {}

// A final class cannot be shown through a class derived from it: `->` shows
// the copy itself, whatever its members return.
struct Tally final {
    using allocator_type = std::allocator<int>;
    int count = 2;
    // The reference points into the Tally itself, so it is good only as long as that object lives.
    // Called on a temporary, it must be used up within the same full expression.
    [[nodiscard]] const int& front() const { return count; }
};

class Counter {
    [[nodiscard]] Tally tally() const { return {}; }

public:
    VALDORAN_RO(Counter, Total, tally);
};

// A legacy class, whose getters are not const.
struct Body {
    bool awake = true;
    void set_awake(bool value) { awake = value; }
};

class Joint {
    // Gives the address of the member, so a write through `->` reaches the Joint's own Body and is
    // not lost, unlike a write into a returned copy.
    Body* body() { return &my_body; }
    std::string name() { return my_name; }
    // Refers to the same my_name that name() copies, which gives a read in place and a read by
    // copy over one piece of state.
    const std::string& label() { return my_name; }
    void rename(const std::string& value) { my_name = value; }
    int channel(int index) { return index; }
    // The `&` lets only a non-const lvalue Joint call this, so a property must call it on the
    // owner as an lvalue, never as an rvalue.
    int lvalue_channel(int index) & { return index; }
    // Overwrites the first character, so my_name must not be empty: index 1 with value 9 stores
    // the character whose code is 10.
    void set_channel(int index, int value) { my_name[0] = static_cast<char>(index + value); }

    Body my_body;
    std::string my_name = "joint";

public:
    valdoran::ROProperty<Body*, Joint, &Joint::body> BodyA{this};
    valdoran::RWProperty<std::string, Joint, &Joint::name, &Joint::rename> Name{this};
    VALDORAN_RO(Joint, EmbeddedBodyA, body);
    VALDORAN_RW(Joint, EmbeddedName, name, rename);
    valdoran::ROProperty<std::string, Joint, &Joint::label> Label{this};
    VALDORAN_RO(Joint, EmbeddedLabel, label);
    VALDORAN_RW(Joint, Channel, channel, set_channel);
    valdoran::ROProperty<int, Joint, &Joint::channel> PointerChannel{this};
    VALDORAN_RO(Joint, LvalueChannel, lvalue_channel);
};

#if defined(REFUSE_DEFAULTED_COMPARISON_OF_A_WRITE_ONLY_PROPERTY)
// A defaulted comparison compares each property by its value (C++20).
class Keypad {
    // The only accessor, so a comparison of two Keypads has no way to read Code.
    void enter(int value) { my_code = value; }
    int my_code = 0;

public:
    VALDORAN_WO(Keypad, Code, enter);
    // A defaulted comparison with a member that cannot be compared is defined as deleted, which is
    // no error in itself. The refusal therefore needs the use in main as well as this class.
    bool operator==(const Keypad&) const = default;
};
#endif

// The first defined name in the chain wins, so define one case at a time. A misspelt name matches
// no branch and falls through to the last one, which compiles and so looks like a case that was
// not refused.
int main() {
    Owner owner;
    Joint joint;
    // Names the same object as joint, so a form that compiles on joint and fails on view differs
    // only in the constness of the owner.
    const Joint& view = joint;
    (void)view;
    // Null is enough, because the streams are dereferenced only in cases that must not compile;
    // the last branch leaves both alone.
    std::ostream* out = nullptr;
    std::istream* in = nullptr;
    (void)out;
    (void)in;
#if defined(REFUSE_ARROW_PUSH_BACK)
    owner.Items->push_back(3);  // would modify a copy: the write would be lost
#elif defined(REFUSE_ARROW_APPEND)
    owner.Name->append("x");
#elif defined(REFUSE_ARROW_ITERATORS_OF_TWO_COPIES)
    (void)std::accumulate(owner.Items->begin(), owner.Items->end(), 0);  // two copies read
#elif defined(REFUSE_ARROW_POINTER_INTO_A_COPY)
    const char* name = owner.Name->c_str();  // dangles after the statement
    (void)name;
#elif defined(REFUSE_ARROW_DATA_OF_A_COPY)
    (void)owner.Items->data();
#elif defined(REFUSE_ARROW_ITERATOR_OF_A_MAP_COPY)
    (void)owner.Index->find(1);
#elif defined(REFUSE_ARROW_RANGE_OF_A_MAP_COPY)
    (void)owner.Index->equal_range(1);
#elif defined(REFUSE_EMBEDDED_ARROW_ITERATOR_OF_A_COPY)
    (void)owner.EmbeddedItems->cbegin();
#elif defined(REFUSE_CONST_OWNER_ARROW)
    view.BodyA->set_awake(false);  // view.body() does not compile either
#elif defined(REFUSE_CONST_OWNER_GET)
    (void)view.Name.get();
#elif defined(REFUSE_CONST_OWNER_READ_ONLY_GET)
    (void)view.BodyA.get();
#elif defined(REFUSE_EMBEDDED_CONST_OWNER_READ_ONLY_GET)
    (void)view.EmbeddedBodyA.get();
#elif defined(REFUSE_CONST_OWNER_CONVERSION)
    const std::string name = view.Name;
    (void)name;
#elif defined(REFUSE_CONST_OWNER_READ_ONLY_CONVERSION)
    Body* const body = view.BodyA;
    (void)body;
#elif defined(REFUSE_EMBEDDED_CONST_OWNER_READ_ONLY_CONVERSION)
    Body* const body = view.EmbeddedBodyA;
    (void)body;
#elif defined(REFUSE_CONST_OWNER_COMPARISON)
    (void)(view.Name == "joint");
#elif defined(REFUSE_CONST_OWNER_SUBSCRIPT)
    (void)view.Name[0];
#elif defined(REFUSE_CONST_OWNER_EXPLICIT_CONVERSION)
    (void)static_cast<bool>(view.BodyA);
#elif defined(REFUSE_CONST_OWNER_IN_PLACE_READ)
    (void)(view.Label == "joint");  // an in-place read, through the getter's reference
#elif defined(REFUSE_EMBEDDED_CONST_OWNER_IN_PLACE_READ)
    (void)view.EmbeddedLabel->size();
#elif defined(REFUSE_EMBEDDED_CONST_OWNER_ARROW)
    // The write would go to the Body and not to the const Joint. What rules it out is that body()
    // itself cannot be called on a const owner.
    view.EmbeddedBodyA->set_awake(false);
#elif defined(REFUSE_EMBEDDED_CONST_OWNER_GET)
    (void)view.EmbeddedName.get();
#elif defined(REFUSE_EMBEDDED_CONST_OWNER_CONVERSION)
    const std::string name = view.EmbeddedName;
    (void)name;
#elif defined(REFUSE_EMBEDDED_CONST_OWNER_COMPARISON)
    (void)("joint" != view.EmbeddedName);
#elif defined(REFUSE_CONST_OWNER_ELEMENT_CONVERSION)
    // channel changes nothing, but it is not declared const, and the declaration is what counts.
    const int channel = view.Channel[1];
    (void)channel;
#elif defined(REFUSE_CONST_OWNER_ELEMENT_ADD)
    (void)(view.PointerChannel[1] + 1);
#elif defined(REFUSE_CONST_OWNER_ELEMENT_GET)
    (void)view.Channel[1].get();
#elif defined(REFUSE_CONST_OWNER_ELEMENT_OF_AN_LVALUE_GETTER)
    (void)view.LvalueChannel[1].get();
#elif defined(REFUSE_DEFAULTED_COMPARISON_OF_A_WRITE_ONLY_PROPERTY)
    (void)(Keypad() == Keypad());
#elif defined(REFUSE_SUBSCRIPT_WRITE_TO_COPY)
    // items() returns by value, so the 5 would land in a temporary vector and my_items would keep
    // its 1.
    owner.Items[0] = 5;
#elif defined(REFUSE_READ_ONLY_ASSIGN)
    owner.Level = 1;
#elif defined(REFUSE_READ_ONLY_ADD_ASSIGN)
    owner.Level += 1;
#elif defined(REFUSE_READ_ONLY_INCREMENT)
    // An increment needs a read and a write, and Level can do only the first.
    ++owner.Level;
#elif defined(REFUSE_READ_ONLY_POSTFIX_DECREMENT)
    owner.Level--;
#elif defined(REFUSE_READ_ONLY_EXTRACTION)
    *in >> owner.Level;
#elif defined(REFUSE_EMBEDDED_READ_ONLY_ASSIGN)
    owner.EmbeddedLevel = 1;
#elif defined(REFUSE_EMBEDDED_READ_ONLY_ADD_ASSIGN)
    owner.EmbeddedLevel += 1;
#elif defined(REFUSE_WRITE_ONLY_CONVERSION)
    const int level = owner.Input;
    (void)level;
#elif defined(REFUSE_WRITE_ONLY_ADD)
    (void)(owner.Input + 1);
#elif defined(REFUSE_WRITE_ONLY_COMPARE)
    (void)(owner.Input == 1);
#elif defined(REFUSE_WRITE_ONLY_COMPARE_ON_THE_RIGHT)
    (void)(1 == owner.Input);
#elif defined(REFUSE_WRITE_ONLY_NEGATE)
    (void)(-owner.Input);
#elif defined(REFUSE_WRITE_ONLY_STREAM)
    *out << owner.Input;
#elif defined(REFUSE_WRITE_ONLY_ADD_ASSIGN)
    // The mirror of the read-only case: Input could store the sum but cannot read the old value to
    // form it.
    owner.Input += 1;
#elif defined(REFUSE_EMBEDDED_WRITE_ONLY_CONVERSION)
    const int level = owner.EmbeddedInput;
    (void)level;
#elif defined(REFUSE_EMBEDDED_WRITE_ONLY_STREAM)
    *out << owner.EmbeddedInput;
#elif defined(REFUSE_EMBEDDED_WRITE_ONLY_COMPARE)
    (void)(owner.EmbeddedInput == 1);
#elif defined(REFUSE_VIEW_OF_A_COPY)
    const auto view = static_cast<std::string_view>(owner.Name);  // would view a dead copy
    (void)view;
#elif defined(REFUSE_AUTO_DEDUCES_THE_PROPERTY)
    auto level = owner.Level;  // a copy of the property, not of its value
    (void)level;
#elif defined(REFUSE_ELEMENT_KEPT)
    auto element = owner.Reg[1];  // would outlive the statement
    (void)element;
#elif defined(REFUSE_ELEMENT_PASSED_BY_VALUE)
    take(owner.Reg[1]);
#elif defined(REFUSE_NAMED_ELEMENT_ASSIGN)
    auto&& element = owner.Reg[1];  // gone at the end of this statement
    // A named reference is an lvalue, even when it was bound to an rvalue. That is how this
    // differs from the permitted `owner.Reg[1] = ...`, where the element is used in the statement
    // that makes it.
    element = 5;
#elif defined(REFUSE_NAMED_ELEMENT_ADD_ASSIGN)
    auto&& element = owner.Reg[1];
    element += 5;
#elif defined(REFUSE_NAMED_ELEMENT_INCREMENT)
    auto&& element = owner.Reg[1];
    ++element;
#elif defined(REFUSE_NAMED_ELEMENT_CONVERSION)
    auto&& element = owner.Reg[1];  // gone at the end of this statement
    const int value = element;
    (void)value;
#elif defined(REFUSE_HELD_ELEMENT_CONVERSION)
    // Unlike `auto`, decltype(auto) keeps the exact type of the subscript expression, but the name
    // is still an lvalue when it is read on the next line.
    decltype(auto) element = owner.Reg[1];
    const int value = element;
    (void)value;
#elif defined(REFUSE_NAMED_ELEMENT_GET)
    auto&& element = owner.Reg[1];
    (void)element.get();
#elif defined(REFUSE_NAMED_ELEMENT_COMPARE)
    auto&& element = owner.Reg[1];
    (void)(element == 3);
#elif defined(REFUSE_NAMED_ELEMENT_ARROW)
    auto&& element = owner.Rows[1];
    (void)element->size();
#elif defined(REFUSE_READ_ONLY_ELEMENT_ASSIGN)
    owner.Status[1] = 1;
#elif defined(REFUSE_READ_ONLY_ELEMENT_INCREMENT)
    owner.Status[1]++;
#elif defined(REFUSE_CONST_OWNER_ELEMENT_ASSIGN)
    const Owner& constant = owner;
    // reg is const, so reading constant.Reg[1] needs nothing more; only the non-const set_reg
    // stands in the way.
    constant.Reg[1] = 2;
#elif defined(REFUSE_WRITE_ONLY_ELEMENT_CONVERSION)
    const int level = owner.Command[1];
    (void)level;
#elif defined(REFUSE_WRITE_ONLY_ELEMENT_COMPARE)
    (void)(owner.Command[1] == 1);
#elif defined(REFUSE_INDEXED_PROPERTY_COPIED)
    auto copy = owner.Reg;
    (void)copy;
#elif defined(REFUSE_INDEXED_POINTER_PROPERTY_COPIED)
    // Repeats the copy on the template kind, since Reg above comes from a macro.
    auto copy = owner.Command;
    (void)copy;
#else
    // From my_level 0, Status[2] reads 2, so 3 is written at index 1 and my_level becomes 4.
    owner.Reg[1] = owner.Status[2] + 1;
    // Reg[1] reads 5 and Reg[2] reads 6, so 11 is written at index 2 and my_level becomes 13.
    owner.Reg[2] += owner.Reg[1];
    // Reg[2] reads 15, which written at index 3 leaves my_level at 18.
    owner.Command[3] = owner.Reg[2];
    (void)owner.Items->size();
    (void)owner.Name->find("a");  // a position, no view
    (void)owner.Index->count(1);
    (void)owner.Maybe->value_or(0);
    (void)std::accumulate(owner.ItemsInPlace->begin(), owner.ItemsInPlace->end(), 0);
    (void)owner.NameView->data();  // a view reaches what it views, not itself
    Counter counter;
    (void)counter.Total->front();
    joint.BodyA->set_awake(false);  // a non-const owner reads through any getter
    // Reads 2 + 3 + 4 and writes 9 at index 1, which changes the first character of my_name. The
    // name reads below see the changed text.
    joint.Channel[1] = joint.Channel[2] + joint.PointerChannel[3] + joint.LvalueChannel[4];
    (void)(joint.Label == joint.EmbeddedLabel);
    joint.EmbeddedBodyA->set_awake(true);
    const std::string name = joint.Name;
    (void)(joint.EmbeddedName == name);
    (void)owner.Name[0];
    (void)static_cast<bool>(owner.Level);
    (void)static_cast<long>(owner.Level);
    const int level = owner.Level;
    // my_level is still 18 here, so this stores 19, and the next line reads that and stores 20.
    owner.Input = level + 1;
    owner.EmbeddedInput = owner.EmbeddedLevel + 1;
#endif
}
