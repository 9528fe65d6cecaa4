#ifndef VALDORAN_BENCH_ENTITIES_HPP
#define VALDORAN_BENCH_ENTITIES_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "valdoran/properties.hpp"

// An update loop as a game or a simulation runs it: thousands of entities,
// each moved, bounced off the walls and aged every tick, in three versions
// that do the same work. The entities are laid out as the user would have
// them, and nothing is hidden from the optimiser, so what the library costs
// here is what it costs a real program: storage that grows each entity,
// owner pointers that must be loaded and, after a store that may alias
// them, loaded again.

namespace bench {

/// A small value type, as a position or a velocity.
struct Vec2 {
    float x = 0;
    float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
inline Vec2& operator+=(Vec2& a, Vec2 b) {
    a.x += b.x;
    a.y += b.y;
    return a;
}

/// An entity's fields and its hand-written accessors; the accessor-call
/// version uses it as it is, the other two add their properties to it.
class EntityState {
public:
    EntityState(Vec2 position, Vec2 velocity, float health, float decay, float bounce)
        : my_position(position),
          my_velocity(velocity),
          my_health(health),
          my_decay(decay),
          my_bounce(bounce) {}

    [[nodiscard]] Vec2 position() const { return my_position; }
    void set_position(Vec2 value) { my_position = value; }
    [[nodiscard]] Vec2 velocity() const { return my_velocity; }
    void set_velocity(Vec2 value) { my_velocity = value; }
    [[nodiscard]] float health() const { return my_health; }
    void set_health(float value) { my_health = value; }
    [[nodiscard]] int score() const { return my_score; }
    void set_score(int value) { my_score = value; }
    [[nodiscard]] float decay() const { return my_decay; }
    [[nodiscard]] float bounce() const { return my_bounce; }

private:
    Vec2 my_position;
    Vec2 my_velocity;
    float my_health;
    float my_decay;   // health lost per second
    float my_bounce;  // upward speed after touching the floor
    int my_score = 0;
};

/// The accessor-call version: the state and its accessors alone.
using AccessorEntity = EntityState;

/// The same entity with embedded properties, which store nothing.
class EmbeddedEntity : public EntityState {
public:
    using EntityState::EntityState;

    VALDORAN_RW(EmbeddedEntity, Position, position, set_position);
    VALDORAN_RW(EmbeddedEntity, Velocity, velocity, set_velocity);
    VALDORAN_RW(EmbeddedEntity, Health, health, set_health);
    VALDORAN_RW(EmbeddedEntity, Score, score, set_score);
    VALDORAN_RO(EmbeddedEntity, Decay, decay);
    VALDORAN_RO(EmbeddedEntity, Bounce, bounce);
};

/// The same entity with properties bound by a pointer to their owner.
class PointerEntity : public EntityState {
public:
    using EntityState::EntityState;

    valdoran::RWProperty<Vec2, PointerEntity, &PointerEntity::position,
                         &PointerEntity::set_position>
        Position{this};
    valdoran::RWProperty<Vec2, PointerEntity, &PointerEntity::velocity,
                         &PointerEntity::set_velocity>
        Velocity{this};
    valdoran::RWProperty<float, PointerEntity, &PointerEntity::health, &PointerEntity::set_health>
        Health{this};
    valdoran::RWProperty<int, PointerEntity, &PointerEntity::score, &PointerEntity::set_score>
        Score{this};
    valdoran::ROProperty<float, PointerEntity, &PointerEntity::decay> Decay{this};
    valdoran::ROProperty<float, PointerEntity, &PointerEntity::bounce> Bounce{this};
};

/// The world the entities move in.
constexpr Vec2 gravity{0.0F, -9.81F};
constexpr float width = 100.0F;
constexpr float full_health = 100.0F;
constexpr float tick_seconds = 1.0F / 60.0F;

/// `count` entities spread over the world, the same for every version.
template <typename Entity>
std::vector<Entity> make_entities(std::size_t count) {
    std::uint32_t seed = 12345;
    // A fixed linear congruential sequence: the same entities on every run.
    const auto uniform = [&seed](float low, float high) {
        seed = seed * 1664525U + 1013904223U;
        return low + (high - low) * static_cast<float>(seed >> 8U) / 16777216.0F;
    };
    std::vector<Entity> entities;
    entities.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 position{uniform(0.0F, width), uniform(0.0F, 50.0F)};
        const Vec2 velocity{uniform(-20.0F, 20.0F), uniform(-5.0F, 5.0F)};
        const float health = uniform(0.0F, full_health);
        const float decay = uniform(1.0F, 10.0F);
        const float bounce = uniform(5.0F, 15.0F);
        entities.emplace_back(position, velocity, health, decay, bounce);
    }
    return entities;
}

/// One tick of the hand-written version: the loop below with each property
/// access spelled as the accessor calls it stands for. `p += v` is one read,
/// `+=` on the copy and one write, and is written so: `set(get() + v)` is
/// another expression, which the optimiser vectorises otherwise, and that
/// alone moves the count by a few percent either way.
__attribute__((noinline)) inline void tick(std::vector<AccessorEntity>& entities, float dt) {
    for (AccessorEntity& e : entities) {
        Vec2 velocity = e.velocity();
        velocity += gravity * dt;
        e.set_velocity(velocity);
        Vec2 position = e.position();
        position += e.velocity() * dt;
        e.set_position(position);
        if (e.position().y < 0.0F && e.velocity().y < 0.0F) {
            e.set_velocity(Vec2{e.velocity().x, e.bounce()});
        }
        if ((e.position().x < 0.0F && e.velocity().x < 0.0F) ||
            (e.position().x > width && e.velocity().x > 0.0F)) {
            e.set_velocity(Vec2{-e.velocity().x, e.velocity().y});
        }
        e.set_health(e.health() - e.decay() * dt);
        if (e.health() < 0.0F) {
            e.set_health(full_health);
            e.set_score(e.score() + 1);
        }
    }
}

/// One tick of either property version: the same loop text for both.
template <typename Entity>
__attribute__((noinline)) void tick(std::vector<Entity>& entities, float dt) {
    for (Entity& e : entities) {
        e.Velocity += gravity * dt;
        e.Position += e.Velocity * dt;
        if (e.Position->y < 0.0F && e.Velocity->y < 0.0F) {
            e.Velocity = Vec2{e.Velocity->x, e.Bounce};
        }
        if ((e.Position->x < 0.0F && e.Velocity->x < 0.0F) ||
            (e.Position->x > width && e.Velocity->x > 0.0F)) {
            e.Velocity = Vec2{-e.Velocity->x, e.Velocity->y};
        }
        e.Health -= e.Decay * dt;
        if (e.Health < 0.0F) {
            e.Health = full_health;
            ++e.Score;
        }
    }
}

/// Whether two versions' entities hold the same state, bit for bit.
template <typename A, typename B>
bool same_state(const std::vector<A>& a, const std::vector<B>& b) {
    if (a.size() != b.size()) return false;
    const auto same = [](float x, float y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        const EntityState& p = a[i];
        const EntityState& q = b[i];
        if (!same(p.position().x, q.position().x) || !same(p.position().y, q.position().y) ||
            !same(p.velocity().x, q.velocity().x) || !same(p.velocity().y, q.velocity().y) ||
            !same(p.health(), q.health()) || p.score() != q.score()) {
            return false;
        }
    }
    return true;
}

}  // namespace bench

#endif  // VALDORAN_BENCH_ENTITIES_HPP
