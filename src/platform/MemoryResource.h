#pragma once
// Polymorphic memory resources as ks::pmr: the standard's where the library has them, else
// the library's experimental ones with a monotonic buffer of our own (the browser build's
// library lacks <memory_resource>).

#if __has_include(<memory_resource>)
#include <memory_resource>

namespace ks::pmr {
using namespace std::pmr;
}  // namespace ks::pmr

#else
#include <algorithm>
#include <cstddef>
#include <experimental/deque>
#include <experimental/map>
#include <experimental/memory_resource>
#include <experimental/unordered_map>
#include <experimental/vector>
#include <vector>

namespace ks::pmr {
using namespace std::experimental::pmr;

/// Hands out memory from growing blocks taken from an upstream resource and gives it back
/// only when it is destroyed, as std::pmr::monotonic_buffer_resource does.
class monotonic_buffer_resource : public memory_resource {
public:
    monotonic_buffer_resource(size_t initialSize, memory_resource* upstream)
        : _next(std::max<size_t>(initialSize, 64)), _upstream(upstream) {}
    explicit monotonic_buffer_resource(size_t initialSize)
        : monotonic_buffer_resource(initialSize, get_default_resource()) {}
    monotonic_buffer_resource(const monotonic_buffer_resource&) = delete;
    monotonic_buffer_resource& operator=(const monotonic_buffer_resource&) = delete;
    ~monotonic_buffer_resource() override { release(); }

    /// Gives every block back; what was handed out is gone.
    void release() {
        for (const Block& b : _blocks)
            _upstream->deallocate(b.data, b.size, alignof(std::max_align_t));
        _blocks.clear();
        _used = 0;
    }

private:
    struct Block {
        void* data;
        size_t size;
    };
    void* do_allocate(size_t bytes, size_t alignment) override {
        size_t at = (_used + alignment - 1) / alignment * alignment;
        if (_blocks.empty() || at + bytes > _blocks.back().size) {
            size_t size = std::max(_next, bytes + alignment);
            _blocks.push_back({_upstream->allocate(size, alignof(std::max_align_t)), size});
            _next = size * 2;
            at = 0;
        }
        _used = at + bytes;
        return static_cast<char*>(_blocks.back().data) + at;
    }
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::vector<Block> _blocks;
    size_t _used = 0;
    size_t _next;
    memory_resource* _upstream;
};

}  // namespace ks::pmr
#endif
