#include "platform/Physics2D.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ks {

Physics2D::Physics2D() {
    _matrix.fill(~0u);
    _layerNames[0] = "Default";
    _layerNames[1] = "TransparentFX";
    _layerNames[2] = "Ignore Raycast";
    _layerNames[4] = "Water";
    _layerNames[5] = "UI";
}

void Physics2D::DefineLayer(int layer, std::string name) {
    if (layer < 0 || layer >= LAYER_COUNT)
        throw std::out_of_range("layer number out of range");
    _layerNames[static_cast<size_t>(layer)] = std::move(name);
}

int Physics2D::NameToLayer(std::string_view name) const {
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (!_layerNames[static_cast<size_t>(i)].empty() &&
            _layerNames[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

const std::string& Physics2D::LayerToName(int layer) const {
    static const std::string empty;
    if (layer < 0 || layer >= LAYER_COUNT)
        return empty;
    return _layerNames[static_cast<size_t>(layer)];
}

uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l >= 0)
            mask |= 1u << l;
    }
    return mask;
}

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= LAYER_COUNT || b >= LAYER_COUNT)
        throw std::out_of_range("layer number out of range");
    auto set = [&](int x, int y) {
        if (collide)
            _matrix[static_cast<size_t>(x)] |= 1u << y;
        else
            _matrix[static_cast<size_t>(x)] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
}

void Physics2D::Register(Collider2D* c) {
    if (c->_slot >= 0)
        return;
    if (c->_id == 0) {
        // Pairs pack two ids into 64 bits; four billion areas in one run is plenty.
        c->_id = _nextId++ & 0xffffffffu;
        _byId.emplace(c->_id, Ref<Collider2D>(c));
    }
    c->_slot = static_cast<int>(_colliders.size());
    _colliders.push_back(c);
}

void Physics2D::Unregister(Collider2D* c) {
    if (c->_slot < 0)
        return;
    size_t slot = static_cast<size_t>(c->_slot);
    _colliders[slot] = _colliders.back();
    _colliders[slot]->_slot = static_cast<int>(slot);
    _colliders.pop_back();
    c->_slot = -1;
    if (_stepping)
        _leftDuringStep = true;
    if (!_reporting)
        return;
    // An area that goes away leaves its partners at once, while it can still be read. Its
    // pairs are marked rather than taken out, so the places in the index stay true.
    std::vector<Pair> gone;
    auto leave = [&](Pair& p) {
        if (!p.left && (p.a() == c->_id || p.b() == c->_id)) {
            p.left = true;
            gone.push_back(p);
        }
    };
    // An area missing from the index was in no pair at the last step.
    if (c->_pairsStep == _indexStep && _indexStep != 0)
        for (uint32_t k = 0; k < c->_pairsCount; ++k)
            leave(_previous[_partnerIndex[c->_pairsBegin + k]]);
    for (const Pair& p : gone)
        Report(p, ReportKind::Exit);
}

bool Physics2D::Overlap(const Body& x, const Body& y) {
    if (x.circle && y.circle) {
        Vec2 d = x.center - y.center;
        float r = x.radius + y.radius;
        return d.SqrLength() <= r * r;
    }
    if (!x.circle && !y.circle) {
        return std::fabs(x.center.x - y.center.x) <= x.half.x + y.half.x &&
               std::fabs(x.center.y - y.center.y) <= x.half.y + y.half.y;
    }
    const Body& c = x.circle ? x : y;
    const Body& b = x.circle ? y : x;
    float px = std::clamp(c.center.x, b.center.x - b.half.x, b.center.x + b.half.x);
    float py = std::clamp(c.center.y, b.center.y - b.half.y, b.center.y + b.half.y);
    float dx = c.center.x - px, dy = c.center.y - py;
    return dx * dx + dy * dy <= c.radius * c.radius;
}

namespace {
uint64_t CellKey(int64_t cx, int64_t cy) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}
// Keys hold 32 bits a side, so cells stop at its ends: areas past them share the edge cell
// and are told apart by their exact overlap. A coordinate that is not a number goes there too.
int64_t CellOf(float v, float inverseCell) {
    const float cell = std::floor(v * inverseCell);
    if (!(cell >= static_cast<float>(INT32_MIN)))
        return INT32_MIN;
    if (cell >= -static_cast<float>(INT32_MIN))
        return INT32_MAX;
    return static_cast<int64_t>(cell);
}
int LayerOf(uint64_t tag) {
    return static_cast<int>(tag >> 32);
}
const char* CallbackName(Physics2D::ReportKind kind) {
    switch (kind) {
        case Physics2D::ReportKind::Enter:
            return "OnTriggerEnter2D";
        case Physics2D::ReportKind::Stay:
            return "OnTriggerStay2D";
        case Physics2D::ReportKind::Exit:
            break;
    }
    return "OnTriggerExit2D";
}
}  // namespace

void Physics2D::Step() {
    const float inverseCell = GatherBodies();
    BroadPhase(inverseCell);
    NarrowPhase(inverseCell);
    CompareWithLastStep();
    IndexPartners();
    SendReports();
}

float Physics2D::GatherBodies() {
    _bodies.clear();
    float sizeSum = 0;
    for (Collider2D* c : _colliders) {
        Body b{};
        b.collider = c;
        b.id = c->_id;
        c->WorldShape(b.center, b.half, b.radius);
        b.circle = c->shape() == Collider2D::Shape::Circle;
        b.layer = c->gameObject()->layer;
        sizeSum += 2 * std::max(b.half.x, b.half.y);
        _bodies.push_back(b);
    }
    // The grid's cells are the size of the average area, so the cost grows with the number
    // of areas rather than with its square.
    float cell =
        _bodies.empty() ? 1.0f : std::max(sizeSum / static_cast<float>(_bodies.size()), 0.05f);
    return 1.0f / cell;
}

void Physics2D::BroadPhase(float inverseCell) {
    _cells.clear();
    int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
    for (uint32_t i = 0; i < _bodies.size(); ++i) {
        const Body& b = _bodies[i];
        int64_t x0 = CellOf(b.center.x - b.half.x, inverseCell);
        int64_t x1 = CellOf(b.center.x + b.half.x, inverseCell);
        int64_t y0 = CellOf(b.center.y - b.half.y, inverseCell);
        int64_t y1 = CellOf(b.center.y + b.half.y, inverseCell);
        minX = std::min(minX, x0), maxX = std::max(maxX, x1);
        minY = std::min(minY, y0), maxY = std::max(maxY, y1);
        uint64_t tag = (static_cast<uint64_t>(b.layer) << 32) | i;
        for (int64_t x = x0; x <= x1; ++x)
            for (int64_t y = y0; y <= y1; ++y)
                _cells.emplace_back(CellKey(x, y), tag);
    }
    // Grouping by cell, then by layer, is all the narrow phase needs. When the field is a
    // grid of modest size, two stable counting passes (layer, then cell) group the entries
    // in linear time; a far-flung field falls back to sorting.
    if (_cells.empty())
        return;
    // The sides of the range fit in 64 bits; their product is checked without forming it.
    const int64_t width = maxX - minX + 1, height = maxY - minY + 1;
    const int64_t buckets = 4 * static_cast<int64_t>(_cells.size()) + 4096;
    if (width <= 0 || height <= 0 || width > buckets / height) {
        std::sort(_cells.begin(), _cells.end());
        return;
    }
    auto cellIndex = [&](uint64_t key) {
        int64_t x = static_cast<int32_t>(static_cast<uint32_t>(key >> 32));
        int64_t y = static_cast<int32_t>(static_cast<uint32_t>(key));
        return static_cast<size_t>((x - minX) * height + (y - minY));
    };
    auto countingPass = [this](size_t buckets, auto bucketOf) {
        _bucketStart.assign(buckets + 1, 0);
        for (const auto& c : _cells)
            ++_bucketStart[bucketOf(c) + 1];
        for (size_t k = 1; k <= buckets; ++k)
            _bucketStart[k] += _bucketStart[k - 1];
        _cellScratch.resize(_cells.size());
        for (const auto& c : _cells)
            _cellScratch[_bucketStart[bucketOf(c)]++] = c;
        std::swap(_cells, _cellScratch);
    };
    countingPass(LAYER_COUNT, [](const std::pair<uint64_t, uint64_t>& c) {
        return static_cast<size_t>(LayerOf(c.second));
    });
    countingPass(static_cast<size_t>(width * height),
                 [&](const std::pair<uint64_t, uint64_t>& c) { return cellIndex(c.first); });
}

void Physics2D::NarrowPhase(float inverseCell) {
    _current.clear();
    auto bodyOf = [this](uint64_t tag) -> const Body& {
        return _bodies[static_cast<uint32_t>(tag)];
    };
    for (size_t s = 0; s < _cells.size();) {
        const uint64_t key = _cells[s].first;
        size_t e = s + 1;
        while (e < _cells.size() && _cells[e].first == key)
            ++e;
        // Within a cell the entries are grouped by layer; whole groups that do not
        // collide with each other are skipped without looking at their members.
        for (size_t g1 = s; g1 < e;) {
            size_t g1e = g1 + 1;
            while (g1e < e && LayerOf(_cells[g1e].second) == LayerOf(_cells[g1].second))
                ++g1e;
            for (size_t g2 = g1; g2 < e;) {
                size_t g2e = g2 + 1;
                while (g2e < e && LayerOf(_cells[g2e].second) == LayerOf(_cells[g2].second))
                    ++g2e;
                if (GetLayerCollision(LayerOf(_cells[g1].second), LayerOf(_cells[g2].second))) {
                    for (size_t i = g1; i < g1e; ++i) {
                        const Body& a = bodyOf(_cells[i].second);
                        for (size_t j = (g1 == g2 ? i + 1 : g2); j < g2e; ++j) {
                            const Body& b = bodyOf(_cells[j].second);
                            if (!a.collider->isTrigger && !b.collider->isTrigger)
                                continue;
                            if (a.collider->gameObject() == b.collider->gameObject())
                                continue;
                            // Test each pair in one cell only: the one holding the corner of
                            // their overlap.
                            float mx = std::max(a.center.x - a.half.x, b.center.x - b.half.x);
                            float my = std::max(a.center.y - a.half.y, b.center.y - b.half.y);
                            if (CellKey(CellOf(mx, inverseCell), CellOf(my, inverseCell)) != key)
                                continue;
                            if (!Overlap(a, b))
                                continue;
                            _current.push_back(
                                a.id < b.id ? Pair{a.id << 32 | b.id, a.collider, b.collider}
                                            : Pair{b.id << 32 | a.id, b.collider, a.collider});
                        }
                    }
                }
                g2 = g2e;
            }
            g1 = g1e;
        }
        s = e;
    }
    SortPairs();
}

void Physics2D::SortPairs() {
    // A crowded field has hundreds of thousands of pairs; their keys are unique, so a radix
    // sort gives exactly the order a comparison sort would, in linear time. Small sets sort.
    constexpr size_t RADIX_FROM = 256;
    if (_current.size() < RADIX_FROM) {
        std::sort(_current.begin(), _current.end());
        return;
    }
    // Narrow digits while the counts fit in the cache; wide ones, in fewer passes, beyond.
    const int BITS = _current.size() < (size_t{1} << 16) ? 11 : 16;
    const size_t BUCKETS = size_t{1} << BITS;
    uint64_t differ = 0;
    for (const Pair& p : _current)
        differ |= p.key ^ _current.front().key;
    _pairScratch.resize(_current.size());
    _radixCount.resize(BUCKETS);
    for (int shift = 0; shift < 64; shift += BITS) {
        if (((differ >> shift) & (BUCKETS - 1)) == 0)
            continue;  // every key has the same digit here
        std::fill(_radixCount.begin(), _radixCount.end(), 0u);
        for (const Pair& p : _current)
            ++_radixCount[(p.key >> shift) & (BUCKETS - 1)];
        uint32_t at = 0;
        for (uint32_t& c : _radixCount) {
            uint32_t n = c;
            c = at;
            at += n;
        }
        for (const Pair& p : _current)
            _pairScratch[_radixCount[(p.key >> shift) & (BUCKETS - 1)]++] = p;
        std::swap(_current, _pairScratch);
    }
}

void Physics2D::CompareWithLastStep() {
    // Both lists are sorted, so the reports come out in a stable order.
    _reports.clear();
    size_t i = 0, j = 0;
    while (i < _current.size() || j < _previous.size()) {
        if (j < _previous.size() && _previous[j].left) {
            ++j;  // its leave went out when the area went away
        } else if (j == _previous.size() || (i < _current.size() && _current[i] < _previous[j])) {
            _reports.push_back({_current[i++], ReportKind::Enter});
        } else if (i == _current.size() || _previous[j] < _current[i]) {
            _reports.push_back({_previous[j++], ReportKind::Exit});
        } else {
            _reports.push_back({_current[i], ReportKind::Stay});
            ++i;
            ++j;
        }
    }
    std::swap(_previous, _current);
}

void Physics2D::IndexPartners() {
    ++_indexStep;
    // Count each area's pairs, give each area its stretch of the index, then fill it in.
    for (const Pair& p : _previous)
        for (Collider2D* c : {p.ca, p.cb}) {
            if (c->_pairsStep != _indexStep) {
                c->_pairsStep = _indexStep;
                c->_pairsCount = 0;
                c->_pairsBegin = UINT32_MAX;
            }
            ++c->_pairsCount;
        }
    _partnerIndex.resize(_previous.size() * 2);
    uint32_t next = 0;
    for (uint32_t i = 0; i < _previous.size(); ++i)
        for (Collider2D* c : {_previous[i].ca, _previous[i].cb}) {
            if (c->_pairsBegin == UINT32_MAX) {
                c->_pairsBegin = next;
                next += c->_pairsCount;
                c->_pairsFilled = 0;
            }
            _partnerIndex[c->_pairsBegin + c->_pairsFilled++] = i;
        }
}

void Physics2D::SendReports() {
    _stepping = true;
    _leftDuringStep = false;
    for (size_t r = 0; r < _reports.size(); ++r)
        Report(_reports[r].first, _reports[r].second);
    _stepping = false;
    // Forget areas that were destroyed; their last leave reports have gone out above.
    if (++_stepsSinceSweep >= 64) {
        _stepsSinceSweep = 0;
        std::erase_if(_byId, [](const auto& kv) { return !kv.second; });
    }
}

void Physics2D::Report(const Pair& p, ReportKind kind) {
    auto find = [this](uint64_t id) -> Collider2D* {
        auto it = _byId.find(id);
        return it == _byId.end() ? nullptr : it->second.Get();
    };
    // The pair's pointers hold for the whole step unless an area left during it (it may
    // then be gone for good); only then look them up again.
    Collider2D* a = _leftDuringStep || !_stepping ? find(p.a()) : p.ca;
    Collider2D* b = _leftDuringStep || !_stepping ? find(p.b()) : p.cb;
    Engine& engine = Engine::Current();
    auto tell = [&](Collider2D* self, Collider2D* other) {
        if (!self)
            return;
        GameObject* go = self->gameObject();
        const uint8_t listens = kind == ReportKind::Enter ? 1 : kind == ReportKind::Stay ? 2 : 4;
        if (!(go->TriggerListeners() & listens))
            return;  // most pairs of a crowded field stay without anyone asking
        if (go->IsPendingDestroy() || !go->activeInHierarchy())
            return;
        const auto& comps = go->components();
        for (size_t k = 0; k < comps.size(); ++k) {
            Component* c = comps[k].get();
            if (!(c->triggerWork() & listens) || !c->enabled())
                continue;
            engine.SafeCall(c, CallbackName(kind), [&] {
                switch (kind) {
                    case ReportKind::Enter:
                        c->OnTriggerEnter2D(other);
                        break;
                    case ReportKind::Stay:
                        c->OnTriggerStay2D(other);
                        break;
                    case ReportKind::Exit:
                        c->OnTriggerExit2D(other);
                        break;
                }
            });
        }
    };
    if (!a || !b)
        return;
    if (kind != ReportKind::Exit && (a->_slot < 0 || b->_slot < 0))
        return;  // one left during this step
    tell(a, b);
    tell(b, a);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p, uint32_t mask) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : _colliders)
        if (((mask >> c->gameObject()->layer) & 1u) && c->OverlapPoint(p))
            out.push_back(c);
    std::sort(out.begin(), out.end(),
              [](Collider2D* x, Collider2D* y) { return x->id() < y->id(); });
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 p, uint32_t mask) const {
    auto all = OverlapPointAll(p, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius,
                                                     uint32_t mask) const {
    std::vector<Collider2D*> out;
    Body probe{nullptr, 0, center, {radius, radius}, radius, true, 0};
    for (Collider2D* c : _colliders) {
        if (!((mask >> c->gameObject()->layer) & 1u))
            continue;
        Body b{};
        c->WorldShape(b.center, b.half, b.radius);
        b.circle = c->shape() == Collider2D::Shape::Circle;
        if (Overlap(probe, b))
            out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](Collider2D* x, Collider2D* y) { return x->id() < y->id(); });
    return out;
}

void Collider2D::WorldShape(Vec2& center, Vec2& half, float& r) const {
    const Transform& t = gameObject()->transform;
    float sx, sy;
    Vec3 scale, move;
    if (t.UnturnedToWorld(scale, move)) {
        center = {offset.x * scale.x + move.x, offset.y * scale.y + move.y};
        sx = std::fabs(scale.x);
        sy = std::fabs(scale.y);
    } else {
        Affine m = t.LocalToWorld();
        center = m.Apply(Vec3(offset)).xy();
        sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]);
        sy = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1]);
    }
    if (_shape == Shape::Circle) {
        r = static_cast<const CircleCollider2D*>(this)->radius * std::max(sx, sy);
        half = {r, r};
    } else {
        Vec2 size = static_cast<const BoxCollider2D*>(this)->size;
        half = {size.x * sx * 0.5f, size.y * sy * 0.5f};
        r = 0;
    }
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    Vec2 c, h;
    float r;
    WorldShape(c, h, r);
    if (_shape == Shape::Circle)
        return (p - c).SqrLength() <= r * r;
    return std::fabs(p.x - c.x) <= h.x && std::fabs(p.y - c.y) <= h.y;
}

void Collider2D::OnEnable() {
    engine().physics.Register(this);
}
void Collider2D::OnDisable() {
    engine().physics.Unregister(this);
}

}  // namespace ks
