// Expressions that must not compile. Each REFUSE_* case must be refused;
// with no case defined, the file must compile.

#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class Owner {
    [[nodiscard]] std::vector<int> items() const { return my_items; }
    [[nodiscard]] std::string name() const { return my_name; }
    [[nodiscard]] int level() const { return my_level; }
    void put_level(int value) { my_level = value; }
    [[nodiscard]] int reg(int address) const { return address + my_level; }
    void set_reg(int address, int value) { my_level = address + value; }

    std::vector<int> my_items{1, 2};
    std::string my_name = "name";
    int my_level = 0;

public:
    valdoran::ROProperty<std::vector<int>, Owner, &Owner::items> Items{this};
    valdoran::ROProperty<std::string, Owner, &Owner::name> Name{this};
    valdoran::ROProperty<int, Owner, &Owner::level> Level{this};
    valdoran::WOProperty<int, Owner, &Owner::put_level> Input{this};
    VALDORAN_RO(Owner, EmbeddedLevel, level);
    VALDORAN_WO(Owner, EmbeddedInput, put_level);
    VALDORAN_RW(Owner, Reg, reg, set_reg);
    VALDORAN_RO(Owner, Status, reg);
    valdoran::WOProperty<int, Owner, &Owner::set_reg> Command{this};
};

template <typename T>
void take(T /*value*/) {}

int main() {
    Owner owner;
    std::ostream* out = nullptr;
    std::istream* in = nullptr;
    (void)out;
    (void)in;
#if defined(REFUSE_ARROW_PUSH_BACK)
    owner.Items->push_back(3);  // would modify a copy: the write would be lost
#elif defined(REFUSE_ARROW_APPEND)
    owner.Name->append("x");
#elif defined(REFUSE_SUBSCRIPT_WRITE_TO_COPY)
    owner.Items[0] = 5;
#elif defined(REFUSE_READ_ONLY_ASSIGN)
    owner.Level = 1;
#elif defined(REFUSE_READ_ONLY_ADD_ASSIGN)
    owner.Level += 1;
#elif defined(REFUSE_READ_ONLY_INCREMENT)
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
    element = 5;
#elif defined(REFUSE_NAMED_ELEMENT_ADD_ASSIGN)
    auto&& element = owner.Reg[1];
    element += 5;
#elif defined(REFUSE_NAMED_ELEMENT_INCREMENT)
    auto&& element = owner.Reg[1];
    ++element;
#elif defined(REFUSE_READ_ONLY_ELEMENT_ASSIGN)
    owner.Status[1] = 1;
#elif defined(REFUSE_READ_ONLY_ELEMENT_INCREMENT)
    owner.Status[1]++;
#elif defined(REFUSE_CONST_OWNER_ELEMENT_ASSIGN)
    const Owner& constant = owner;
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
    auto copy = owner.Command;
    (void)copy;
#else
    owner.Reg[1] = owner.Status[2] + 1;
    owner.Reg[2] += owner.Reg[1];
    owner.Command[3] = owner.Reg[2];
    (void)owner.Items->size();
    (void)owner.Name[0];
    (void)static_cast<bool>(owner.Level);
    (void)static_cast<long>(owner.Level);
    const int level = owner.Level;
    owner.Input = level + 1;
    owner.EmbeddedInput = owner.EmbeddedLevel + 1;
#endif
}
