// The graph as a whole, once its records are read: every id once, and no more reached from
// the root than the budget allows.

#include "progress/NrbfParser.h"

#include <climits>

namespace ks::nrbf {

// Ids are checked once the stream is read: a table when they are dense, as writers
// number them from 1; sorted pairs otherwise.
void Parser::IndexIds() {
    const auto& objects = _g.objects;
    if (objects.empty())
        return;
    int64_t low = INT32_MAX, high = INT32_MIN;
    for (const Object& o : objects) {
        low = std::min<int64_t>(low, o.id);
        high = std::max<int64_t>(high, o.id);
    }
    uint64_t span = static_cast<uint64_t>(high - low) + 1;
    _g._denseIds = span <= 4 * objects.size() + 64;
    auto twice = [&](const Object& second) {
        throw FormatError("object id " + std::to_string(second.id) + " is used twice",
                          second.offset);
    };
    if (_g._denseIds) {
        _g._firstId = static_cast<int32_t>(low);
        _g._byIdTable.assign(span, 0);
        for (size_t k = 0; k < objects.size(); ++k) {
            uint32_t& slot = _g._byIdTable[static_cast<size_t>(objects[k].id - low)];
            if (slot != 0) {
                const Object& first = objects[slot - 1];
                twice(first.offset > objects[k].offset ? first : objects[k]);
            }
            slot = static_cast<uint32_t>(k + 1);
        }
        return;
    }
    auto& sorted = _g._byIdSorted;
    sorted.reserve(objects.size());
    for (size_t k = 0; k < objects.size(); ++k)
        sorted.push_back({objects[k].id, static_cast<uint32_t>(k)});
    std::sort(sorted.begin(), sorted.end(), [&](const Graph::IdSlot& a, const Graph::IdSlot& b) {
        return a.id != b.id ? a.id < b.id : objects[a.index].offset < objects[b.index].offset;
    });
    for (size_t k = 1; k < sorted.size(); ++k)
        if (sorted[k].id == sorted[k - 1].id)
            twice(objects[sorted[k].index]);
}

// A reader walks the graph from the root as a tree, so an object reached along two
// paths is read twice: a few references can stand for far more than the stream holds
// (one long text reached from every text member, one dish from every table). What a
// walk would meet is added up, every reached object as a text's worth of room plus
// its own text, and kept within the budget's size. A loop counts once; the save
// reader refuses the shapes that have one.
void Parser::CheckUnfolded() {
    const auto& objects = _g.objects;
    constexpr uint64_t UNSEEN = UINT64_MAX, OPEN = UINT64_MAX - 1;
    const uint64_t limit = _budget->Limit();
    pmr::vector<uint64_t> reached(objects.size(), UNSEEN, _budget);
    struct Frame {
        size_t object;
        size_t next;
        uint64_t sum;
    };
    pmr::vector<Frame> stack(_budget);
    auto cost = [&](size_t k) { return REACHED_COST + objects[k].text.size(); };
    auto child = [&](const Value& v) -> const Object* {
        if (v.kind == Value::Kind::Inline)
            return &objects[v.bits];
        if (v.kind == Value::Kind::Reference)
            return _g.FindById(v.AsInt32());
        return nullptr;
    };
    size_t root = static_cast<size_t>(_g.FindById(_g.rootId) - objects.data());
    reached[root] = OPEN;
    stack.push_back({root, 0, cost(root)});
    while (!stack.empty()) {
        Frame& f = stack.back();
        const ValueList& values = objects[f.object].values;
        if (f.next < values.size()) {
            const Object* c = child(values[f.next++]);
            if (!c)
                continue;
            size_t k = static_cast<size_t>(c - objects.data());
            if (reached[k] == UNSEEN) {
                reached[k] = OPEN;
                stack.push_back({k, 0, cost(k)});
            } else if (reached[k] != OPEN) {
                f.sum = std::min(f.sum + reached[k], limit + 1);
            }
            continue;
        }
        uint64_t sum = f.sum;
        reached[f.object] = sum;
        stack.pop_back();
        if (!stack.empty())
            stack.back().sum = std::min(stack.back().sum + sum, limit + 1);
    }
    if (reached[root] > limit)
        throw FormatError(
            "the objects reached from the root come to more than a save of this size can hold",
            objects[root].offset);
}

}  // namespace ks::nrbf
