// Accessors of the wrong shape. Each REFUSE_* case must be refused where the
// property is declared, with the static_assert message that names the shape;
// with no case defined the file must compile, virtual accessors and setters
// that return nothing included.

#if !defined(REFUSE_INDEXED_GETTER_WITHOUT_ITS_HEADER) &&          \
    !defined(REFUSE_INDEXED_RW_WITHOUT_ITS_HEADER) &&              \
    !defined(REFUSE_EMBEDDED_INDEXED_SETTER_WITHOUT_ITS_HEADER) && \
    !defined(REFUSE_EMBEDDED_INDEXED_RW_WITHOUT_ITS_HEADER)
#include "valdoran/indexed_properties.hpp"
#endif
#include "valdoran/properties.hpp"

#include <string>

// Converts to int only explicitly, which the hand-written `int x = get();` refuses.
struct Explicit {
    explicit operator int() const { return 0; }
};

// The condition chain below adds at most one refused property to this class, the first whose macro
// is defined; with none defined, every accepted property is declared together.
struct Owner {
    int get_value() const { return 0; }
    Explicit get_explicit() const { return {}; }
    int get_with_argument(int value) const { return value; }
    int get_by_reference(int& index) const { return index; }
    void put_by_reference(int& index, int value) { index = value; }
    // Differs from put_at only in its index type, long against int, so the pair isolates whether
    // the index types must match.
    void put_at_long(long index, int value) { my_field = static_cast<int>(index) + value; }
    void put_at(int index, int value) { my_field = index + value; }
    std::string get_text() const { return {}; }
    void put_value(int) {}
    void put_text(const std::string&) {}
    // Read as an indexed setter, the last parameter is the value and the one before it the index.
    void put_two(int, int) {}
    int set_value(const int& value) { return value; }
    void set_returning_nothing(const int&) {}
    bool set_returning_whether_taken(const int& value) { return value > 0; }
    // Returns a reference to a member, which outlives the call; get_text builds a new string each
    // time instead.
    const std::string& text_in_place() const { return my_text; }
    std::string set_text(std::string value) { return value; }
    // An rvalue reference does not bind to a named string, so a property over this setter has to
    // hand its value on as an rvalue.
    void take_text(std::string&&) {}
    virtual ~Owner() = default;
    virtual double area() const { return 0; }
    virtual void resize(double) {}
    // Storage for the indexed setters, and also the data member that two cases name where an
    // accessor belongs. put_at(2, 5) leaves 7 here.
    int my_field = 0;
    std::string my_text;

#if defined(REFUSE_INDEXED_GETTER_WITHOUT_ITS_HEADER)
    // The include at the top is skipped for this case and the three after it, so an accessor with
    // an index meets properties.hpp alone.
    valdoran::ROProperty<int, Owner, &Owner::get_with_argument> property{this};
#elif defined(REFUSE_INDEXED_RW_WITHOUT_ITS_HEADER)
    valdoran::RWProperty<int, Owner, &Owner::get_with_argument, &Owner::put_at> property{this};
#elif defined(REFUSE_EMBEDDED_INDEXED_SETTER_WITHOUT_ITS_HEADER)
    VALDORAN_WO(Owner, Property, put_two);
#elif defined(REFUSE_EMBEDDED_INDEXED_RW_WITHOUT_ITS_HEADER)
    VALDORAN_RW(Owner, Property, get_with_argument, put_at);
#elif defined(REFUSE_GETTER_INDEX_BY_REFERENCE)
    // A non-const int& cannot bind to a literal index such as 0, and would let a read alter the
    // caller's index. No {this} is needed: a member of class type must be complete, so the
    // template is instantiated right here.
    valdoran::ROProperty<int, Owner, &Owner::get_by_reference> property;
#elif defined(REFUSE_GETTER_RESULT_NOT_CONVERTIBLE)
    valdoran::ROProperty<int, Owner, &Owner::get_text> property;
#elif defined(REFUSE_GETTER_RESULT_ONLY_EXPLICITLY_CONVERTIBLE)
    valdoran::ROProperty<int, Owner, &Owner::get_explicit> property;
#elif defined(REFUSE_GETTER_NOT_A_MEMBER_FUNCTION)
    // The argument is a pointer to data member, int Owner::*, which cannot be called as a getter.
    valdoran::ROProperty<int, Owner, &Owner::my_field> property;
#elif defined(REFUSE_SETTER_NOT_TAKING_T)
    valdoran::WOProperty<int, Owner, &Owner::put_text> property;
#elif defined(REFUSE_SETTER_INDEX_BY_REFERENCE)
    valdoran::WOProperty<int, Owner, &Owner::put_by_reference> property;
#elif defined(REFUSE_RW_SETTER_WITHOUT_THE_INDICES)
    // The getter takes one index, so its setter needs an index and a value; set_value has room for
    // the value only.
    valdoran::RWProperty<int, Owner, &Owner::get_with_argument, &Owner::set_value> property{this};
#elif defined(REFUSE_RW_SETTER_OF_OTHER_INDICES)
    // An int index would convert to long in a plain call, so this case holds only if the index
    // types themselves are compared.
    valdoran::RWProperty<int, Owner, &Owner::get_with_argument, &Owner::put_at_long> property{this};
#elif defined(REFUSE_RW_SETTER_RETURNING_WHETHER_TAKEN)
    // bool converts silently to int, so setting 5 would yield 1 as though that were the value
    // stored.
    valdoran::RWProperty<int, Owner, &Owner::get_value, &Owner::set_returning_whether_taken>
        property{this};
#elif defined(REFUSE_REFERENCE_OVER_VALUE_GETTER)
    // The reference would bind to the temporary string get_text returns, and dangle once the read
    // ended.
    valdoran::ROProperty<const std::string&, Owner, &Owner::get_text> property{this};
#elif defined(REFUSE_RW_REFERENCE_OVER_VALUE_GETTER)
    valdoran::RWProperty<const std::string&, Owner, &Owner::get_text, &Owner::set_text> property{
        this};
#elif defined(REFUSE_EMBEDDED_GETTER_INDEX_BY_REFERENCE)
    VALDORAN_RO(Owner, Property, get_by_reference);
#elif defined(REFUSE_EMBEDDED_GETTER_NOT_A_MEMBER_FUNCTION)
    VALDORAN_RO(Owner, Property, my_field);
#elif defined(REFUSE_EMBEDDED_SETTER_INDEX_BY_REFERENCE)
    VALDORAN_WO(Owner, Property, put_by_reference);
#elif defined(REFUSE_EMBEDDED_SETTER_NOT_TAKING_T)
    VALDORAN_RW(Owner, Property, get_value, put_text);
#elif defined(REFUSE_EMBEDDED_SETTER_RETURNING_WHETHER_TAKEN)
    VALDORAN_RW(Owner, Property, get_value, set_returning_whether_taken);
#elif defined(REFUSE_EMBEDDED_RW_SETTER_WITHOUT_THE_INDICES)
    VALDORAN_RW(Owner, Property, get_with_argument, set_value);
#elif defined(REFUSE_EMBEDDED_REFERENCE_OVER_VALUE_GETTER)
    // The place comes first because the declaration below names valdoran_place_Property. The
    // template is spelled out since the VALDORAN_RO and VALDORAN_RW macros have no parameter for a
    // value type such as const std::string&.
    VALDORAN_PLACE(Owner, Property);
    valdoran::EmbeddedROProperty<const std::string&, Owner, &Owner::get_text,
                                 valdoran_place_Property>
        Property;
#elif defined(REFUSE_EMBEDDED_RW_REFERENCE_OVER_VALUE_GETTER)
    VALDORAN_PLACE(Owner, Property);
    valdoran::EmbeddedRWProperty<const std::string&, Owner, &Owner::get_text, &Owner::set_text,
                                 valdoran_place_Property>
        Property;
#else
    valdoran::ROProperty<const std::string&, Owner, &Owner::text_in_place> in_place{this};
    // Accepted although set_text returns by value: the getter alone decides whether the reference
    // has something lasting to refer to.
    valdoran::RWProperty<const std::string&, Owner, &Owner::text_in_place, &Owner::set_text>
        in_place_both{this};
    valdoran::WOProperty<std::string, Owner, &Owner::take_text> taking{this};
    valdoran::ROProperty<int, Owner, &Owner::get_value> read{this};
    valdoran::WOProperty<int, Owner, &Owner::put_value> write{this};
    valdoran::RWProperty<int, Owner, &Owner::get_value, &Owner::set_value> both{this};
    valdoran::RWProperty<int, Owner, &Owner::get_value, &Owner::set_returning_nothing> legacy{this};
    // A write-only property discards what its setter returns, whatever it is.
    valdoran::WOProperty<int, Owner, &Owner::set_returning_whether_taken> checked{this};
    valdoran::ROProperty<double, Owner, &Owner::area> virtual_read{this};
    valdoran::RWProperty<double, Owner, &Owner::area, &Owner::resize> virtual_both{this};
    VALDORAN_RO(Owner, EmbeddedInPlace, text_in_place);
    VALDORAN_RW(Owner, EmbeddedLegacy, get_value, set_returning_nothing);
    VALDORAN_RW(Owner, EmbeddedVirtual, area, resize);
    VALDORAN_WO(Owner, EmbeddedTaking, take_text);
    VALDORAN_WO(Owner, EmbeddedChecked, set_returning_whether_taken);
    // Accessors that take indices make indexed properties.
    valdoran::ROProperty<int, Owner, &Owner::get_with_argument> indexed_read{this};
    valdoran::WOProperty<int, Owner, &Owner::put_two> indexed_write{this};
    // Both accessors take an int index, the matching counterpart of the refused put_at_long pair.
    valdoran::RWProperty<int, Owner, &Owner::get_with_argument, &Owner::put_at> indexed_both{this};
    VALDORAN_RO(Owner, EmbeddedIndexedRead, get_with_argument);
    VALDORAN_WO(Owner, EmbeddedIndexedWrite, put_two);
    VALDORAN_RW(Owner, EmbeddedIndexedBoth, get_with_argument, put_at);
#endif
};

// Creating an Owner runs the {this} initialisers, so the property constructors are instantiated as
// well as their declarations.
int main() {
    Owner owner;
    (void)owner;
}
