// valdoran/boost_hash.hpp: every readable property hashes as its value,
// in each of the ways Boost is asked for a hash.

#include "valdoran/boost_hash.hpp"

#include <boost/container_hash/hash.hpp>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "owners.hpp"

namespace {

using namespace adapters_test;

// One form's hash, and what it must be.
struct Hashed {
    const char* form;
    std::size_t got;
    std::size_t expected;
};

std::size_t combined(std::size_t seed, const std::string& name, const std::vector<int>& items) {
    boost::hash_combine(seed, name);
    boost::hash_combine(seed, items);
    return seed;
}

// Each way of hashing one owner's properties, beside the hash of the value.
template <typename Owner>
std::vector<Hashed> hashed() {
    const Owner o;
    const std::string name = "hall";
    const std::vector<int> items{1, 2};
    std::size_t seed = 7;
    boost::hash_combine(seed, o.Name);
    boost::hash_combine(seed, o.Items);
    // The idiom of generic code: Boost's overloads and those found by lookup.
    using boost::hash_value;
    return {
        {"boost::hash_value(o.Name)", boost::hash_value(o.Name), boost::hash_value(name)},
        {"boost::hash_value(o.Count)", boost::hash_value(o.Count), boost::hash_value(3)},
        {"hash_value(o.Items)", hash_value(o.Items), boost::hash_value(items)},
        {"boost::hash<decltype(o.Name)>", boost::hash<decltype(o.Name)>()(o.Name),
         boost::hash<std::string>()(name)},
        {"boost::hash_combine", seed, combined(7, name, items)},
    };
}

// Elements of indexed properties of each family, as their values.
std::vector<Hashed> elements_hashed() {
    const IndexedOwner o;
    std::size_t seed = 7;
    boost::hash_combine(seed, o.Name[0]);
    std::size_t expected_seed = 7;
    boost::hash_combine(expected_seed, std::string("hall"));
    using boost::hash_value;
    return {
        {"boost::hash_value(o.Count[1])", boost::hash_value(o.Count[1]), boost::hash_value(4)},
        {"hash_value(o.Name[1])", hash_value(o.Name[1]), boost::hash_value(std::string("hut"))},
        {"boost::hash_combine", seed, expected_seed},
    };
}

struct Kind {
    const char* name;
    std::vector<Hashed> forms;
};

}  // namespace

int main() {
    const Kind kinds[] = {
        {"Property<T>", hashed<ValueOwner>()},
        {"a class derived from Property<T>", hashed<DerivedOwner>()},
        {"ROProperty", hashed<ReadOnlyOwner>()},
        {"RWProperty", hashed<ReadWriteOwner>()},
        {"EmbeddedROProperty", hashed<EmbeddedReadOnlyOwner>()},
        {"EmbeddedRWProperty", hashed<EmbeddedReadWriteOwner>()},
        {"elements of indexed properties", elements_hashed()},
    };
    int failures = 0;
    for (const Kind& kind : kinds) {
        for (const Hashed& hash : kind.forms) {
            if (hash.got != hash.expected) {
                std::printf("%s, %s: got %zu, expected %zu\n", kind.name, hash.form, hash.got,
                            hash.expected);
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
