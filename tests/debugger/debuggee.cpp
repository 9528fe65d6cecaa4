// The program that the debugger checks run under gdb: owners of every kind of
// property, stopped in `inspect` for printing, then the property lines that gdb
// steps from. A line's `// step:` comment names the function that one `step`
// from it must stop in; `, back` asks that one more `step` come back to this
// function, past the line; `, then F` that a `finish` from the first function
// and one more `step` stop in F. `// step through off:` makes that step with
// valdoran-step-through off, which stops in the library's own frame where it
// has debug information, and in the accessor where not. The unbound read comes
// last: gdb does not stop again for the exception that it throws.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "sample_object.hpp"
#include "valdoran/indexed_properties.hpp"
#include "valdoran/properties.hpp"

class Person {
    [[nodiscard]] int age() const { return my_age; }
    [[nodiscard]] std::string name() const { return my_name; }
    std::string rename(const std::string& value) {
        my_name = value;
        return my_name;
    }
    void note(int value) { my_note = value; }

    int my_age = 42;
    int my_note = 0;
    std::string my_name = "Ada";

public:
    VALDORAN_RO(Person, Age, age);
    VALDORAN_RW(Person, Name, name, rename);
    VALDORAN_WO(Person, Note, note);
};

// Never read: g++ then makes no copy of the getter that gdb could call
// (clang makes one of every getter that a property names).
class Draft {
    [[nodiscard]] int words() const { return 250; }
    [[nodiscard]] int page(int number) const { return number * 2; }

public:
    VALDORAN_RO(Draft, Words, words);
    VALDORAN_RO(Draft, Page, page);
};

class Linked {
    [[nodiscard]] int age() const { return my_age; }
    [[nodiscard]] std::string name() const { return my_name; }
    void rename(std::string value) { my_name.swap(value); }
    void note(int value) { my_note = value; }

    int my_age = 7;
    int my_note = 0;
    std::string my_name = "Bob";

public:
    valdoran::ROProperty<int, Linked, &Linked::age> Age{this};
    valdoran::RWProperty<std::string, Linked, &Linked::name, &Linked::rename> Name{this};
    valdoran::WOProperty<int, Linked, &Linked::note> Note{this};
    valdoran::ROProperty<int, Linked, &Linked::age> LooseAge;
    valdoran::WOProperty<int, Linked, &Linked::note> LooseNote;
};

// A getter of a base that does not start the owner: it is called on that base.
struct Padding {
    long padding = -1;
};
class Serial {
protected:
    long my_serial = 9001;

public:
    [[nodiscard]] long serial() const { return my_serial; }
};
class Badge : public Padding, public Serial {
public:
    VALDORAN_RO(Badge, Number, serial);
};

// An owner that hides the base's getter that its property names.
class Renumbered : public Badge {
public:
    [[nodiscard]] long serial() const { return 1; }
    valdoran::ROProperty<long, Renumbered, &Serial::serial> Original{this};
    VALDORAN_RO(Renumbered, Current, serial);
};

// A virtual getter: the override answers, as it does for the program.
class Shape {
    [[nodiscard]] virtual int sides() const { return 0; }

public:
    Shape() = default;
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;
    virtual ~Shape() = default;
    valdoran::ROProperty<int, Shape, &Shape::sides> Sides{this};
};
class Square : public Shape {
    [[nodiscard]] int sides() const override { return 4; }
};

// An owner that does not start the object it lies in.
struct Team {
    int size = 3;
    Person lead;
};

// A physics engine's joint: getters that return a pointer, which prints as
// gdb prints a pointer and which `*` and `->` reach through, and getters
// that return a reference, which print the object referred to.
struct RigidBody {
    double mass = 2.5;
};
struct Material {
    int hardness = 3;
};
const char hinge_label[] = "hinge";

class Joint {
    [[nodiscard]] RigidBody* getBody1() const { return my_body1; }
    [[nodiscard]] const char* label() const { return hinge_label; }
    Material& material() { return my_material; }
    [[nodiscard]] const Material& material_seen() const { return my_material; }

    RigidBody* my_body1;
    Material my_material;

public:
    explicit Joint(RigidBody* body1) : my_body1(body1) {}
    VALDORAN_RO(Joint, Body1, getBody1);
    valdoran::ROProperty<RigidBody*, Joint, &Joint::getBody1> LinkedBody1{this};
    VALDORAN_RO(Joint, Label, label);
    VALDORAN_RO(Joint, Surface, material);
    VALDORAN_RO(Joint, SeenSurface, material_seen);
    valdoran::ROProperty<const Material&, Joint, &Joint::material_seen> LinkedSeenSurface{this};
};

// Indexed properties over getters of one index, of two and of three, and of
// an index of class type, which gdb passes as the program's own object.
class World {
    [[nodiscard]] RigidBody* rigid_body(int index) const { return my_bodies[index]; }
    [[nodiscard]] int cell(int row, int column) const { return row * 10 + column; }
    [[nodiscard]] int voxel(int x, int y, int z) const { return x * 100 + y * 10 + z; }
    [[nodiscard]] int named(const std::string& name) const { return name == "two" ? 2 : 0; }

    RigidBody* my_bodies[2];

public:
    World(RigidBody* first, RigidBody* second) : my_bodies{first, second} {}
    VALDORAN_RO(World, RigidBodies, rigid_body);
    VALDORAN_RO(World, Cell, cell);
    valdoran::ROProperty<int, World, &World::cell> LinkedCell{this};
    VALDORAN_RO(World, Named, named);
    VALDORAN_RO(World, Voxel, voxel);
};

// A value property with a member of its own beside the value.
class CountedProperty : public valdoran::Property<int> {
public:
    using valdoran::Property<int>::operator=;
    int set(const int& value) override {
        ++writes;
        return valdoran::Property<int>::set(value);
    }
    int writes = 0;
};

struct Values {
    valdoran::Property<double> Ratio{2.5};
    CountedProperty Count;
    valdoran::Property<RigidBody*> Anchor{nullptr};
};

// An embedded property declared without [[no_unique_address]]: it takes a
// byte after the owner's data, so the owner starts before it. And a getter
// whose result converts to the property's value type, as a read converts it.
class Ticket {
    [[nodiscard]] int seat() const { return my_seat; }
    [[nodiscard]] char row() const { return 'C'; }

    int my_seat = 12;

public:
    VALDORAN_PLACE(Ticket, Seat);
    valdoran::EmbeddedROProperty<int, Ticket, &Ticket::seat, valdoran_place_Seat> Seat;
    valdoran::ROProperty<int, Ticket, &Ticket::row> Row{this};
};

// A read-write property whose `+=` calls both accessors on one line.
class Meter {
    [[nodiscard]] int level() const { return my_level; }
    void set_level(int value) { my_level = value; }

    int my_level = 1;

public:
    VALDORAN_RW(Meter, Level, level, set_level);
};

// A view onto a gauge, which may outlive it.
struct Gauge {
    [[nodiscard]] int level() const { return my_level; }
    int my_level = 3;
};

// Indexed properties, which stand for no one value.
class Board {
    [[nodiscard]] int cell(int index) const { return my_cells[index]; }
    void set_cell(int index, int value) { my_cells[index] = value; }

    int my_cells[2] = {7, 8};

public:
    VALDORAN_RW(Board, Cell, cell, set_cell);
    VALDORAN_WO(Board, Out, set_cell);
    valdoran::ROProperty<int, Board, &Board::cell> Linked{this};
};

// Where gdb stops to print.
[[gnu::noinline]] void inspect() {}

int main() {
    Person person;
    Linked linked;
    Draft draft;
    Badge badge;
    Renumbered renumbered;
    Square square;
    Team team;
    Values values;
    Ticket ticket;
    Board board;
    Meter meter;
    RigidBody body;
    RigidBody second_body{4.0};
    Joint joint(&body);
    Joint* hinge = &joint;
    World world_object(&body, &second_body);
    World* world = &world_object;
    const std::string body_name = "two";
    values.Count = 5;
    values.Anchor = &body;
    SampleObject sample;
    // A view of a gauge that is gone: its getter faults when gdb calls it.
    const Gauge gauge;
    const valdoran::ROProperty<int, const Gauge, &Gauge::level> stale{
        reinterpret_cast<const Gauge*>(std::uintptr_t{16})};
    sample.ID.set(12345678);
    const int row = ticket.Row;
    inspect();

    int age = person.Age;                             // step: Person::age, back
    int seat = ticket.Seat;                           // step through off: Ticket::seat
    person.Name = "Eve";                              // step: Person::rename
    person.Note = 3;                                  // step: Person::note, back
    int linked_age = linked.Age;                      // step: Linked::age, back
    linked.Name = "Zed";                              // step: Linked::rename
    linked.Note = 4;                                  // step: Linked::note, back
    long number = badge.Number;                       // step: Serial::serial, back
    long original = renumbered.Original;              // step: Serial::serial, back
    long current = renumbered.Current;                // step: Renumbered::serial, back
    int sides = square.Sides;                         // step: Square::sides, back
    std::string name = person.Name;                   // step: Person::name
    std::string other = linked.Name;                  // step: Linked::name
    int children = sample.Children;                   // step: SampleObject::get_children, back
    std::string key = sample.Secretkey;               // step: SampleObject::get_secret_key
    sample.Factor = 2.0F;                             // step: SampleObject::set_factor, back
    int lead_age = team.lead.Age;                     // step: Person::age
    double mass = hinge->Body1->mass;                 // step: Joint::getBody1, back
    double linked_mass = (*hinge->LinkedBody1).mass;  // step: Joint::getBody1
    const char* label = hinge->Label;                 // step: Joint::label, back
    int hardness = hinge->Surface->hardness;          // step: Joint::material, back
    int seen = hinge->SeenSurface->hardness;          // step: Joint::material_seen
    RigidBody* second = world->RigidBodies[1];        // step: World::rigid_body, back
    int cell = world->Cell[1][2];                     // step: World::cell, back
    int linked_cell = world->LinkedCell[2][3];        // step: World::cell
    int two = world->Named[body_name];                // step: World::named
    int voxel = world->Voxel[1][2][3];                // step: World::voxel, back
    meter.Level += 1;                                 // step: Meter::level, then Meter::set_level
    board.Cell[0] += 1;                               // step: Board::cell, then Board::set_cell
    try {
        int unbound = linked.LooseAge;  // step: valdoran::detail::throw_unbound
        (void)unbound;
    } catch (const std::logic_error&) {
    }
    (void)draft;
    (void)stale;
    board.Out[1] = board.Cell[0] + board.Linked[1];
    return (age + seat + row + gauge.level() + linked_age + sides + children + lead_age +
            static_cast<int>(number + original + current) +
            static_cast<int>(name.size() + other.size() + key.size()) + hardness + seen + cell +
            linked_cell + two + voxel + label[0] +
            static_cast<int>(mass + linked_mass + second->mass)) == 0;
}
