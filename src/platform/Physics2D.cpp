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
    // Unnamed layers hold an empty string; without the empty check, looking up "" would return 3,
    // the first unnamed layer at the start. If two layers share a name, the lower number wins.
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
    // Unknown names add no bit and raise no error. "Default" and "UI" give 1 | 32 = 33.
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
    // Both directions are written to keep the matrix symmetric, because NarrowPhase asks about two
    // layers in one direction only.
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
    // A slot of 0 or more means the collider is already listed, so a second call adds nothing.
    if (c->_slot >= 0)
        return;
    // The id is given at the first registration and kept through later disabling and enabling, so
    // sorting by id means order of first enabling.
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

// Exact shape test; touching edges count as overlap in all three cases.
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
    // Clamping the circle's centre to the box gives the box's nearest point. A circle of radius 1
    // at (3, 0) against a box of half size (2, 1) at the origin gives (2, 0), at distance 1, so
    // they touch.
    float px = std::clamp(c.center.x, b.center.x - b.half.x, b.center.x + b.half.x);
    float py = std::clamp(c.center.y, b.center.y - b.half.y, b.center.y + b.half.y);
    float dx = c.center.x - px, dy = c.center.y - py;
    return dx * dx + dy * dy <= c.radius * c.radius;
}

namespace {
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
// Overlap tests round; a neighbour is looked for this much (of the coordinates' size)
// beyond where it could be, so rounding never hides one.
constexpr double ROUNDING_ROOM = 1e-5;
int64_t ClampedFloor(double v, int64_t last) {
    if (!(v > 0))
        return 0;
    if (v >= static_cast<double>(last))
        return last;
    return static_cast<int64_t>(v);
}
}  // namespace

int64_t Physics2D::Grid::Column(double x) const {
    return ClampedFloor((x - minX) / cell, width - 1);
}
int64_t Physics2D::Grid::Row(double y) const {
    return ClampedFloor((y - minY) / cell, height - 1);
}

void Physics2D::Step() {
    GatherBodies();
    BroadPhase();
    NarrowPhase();
    CompareWithLastStep();
    IndexPartners();
    SendReports();
}

void Physics2D::GatherBodies() {
    _bodies.clear();
    for (Collider2D* c : _colliders) {
        Body b{};
        b.collider = c;
        b.id = c->_id;
        c->WorldShape(b.center, b.half, b.radius);
        b.circle = c->shape() == Collider2D::Shape::Circle;
        b.owner = c->gameObject();
        b.trigger = c->isTrigger;
        b.layer = b.owner->layer;
        b.meets = _matrix[static_cast<size_t>(b.layer)];
        if (b.meets == 0)
            continue;  // a tap area: no pair can hold it
        _bodies.push_back(b);
    }
}

void Physics2D::BroadPhase() {
    SortIntoClasses();
    SizeGrids();
    FillBuckets();
}

void Physics2D::SortIntoClasses() {
    // Areas are sorted by layer and by size into classes, each bucketed by centre on a grid
    // whose cells are twice the class's largest half-width: a small area then looks at a few
    // buckets of its own class, a tower's wide range at the buckets it covers in each smaller
    // class, and neither at layers it does not meet, instead of every area of a crowded
    // field sharing cells sized by the average.
    _grids.clear();
    _unbounded.clear();
    int smallest = INT_MAX;
    for (uint32_t i = 0; i < _bodies.size(); ++i) {
        Body& b = _bodies[i];
        b.grid = -1;
        const bool finite = std::isfinite(b.center.x) && std::isfinite(b.center.y) &&
                            std::isfinite(b.half.x) && std::isfinite(b.half.y);
        if (!finite) {
            _unbounded.push_back(i);  // meets the others one by one
            b.grid = -2;
            continue;
        }
        if (b.half.x < 0 || b.half.y < 0)
            continue;  // an area of negative size meets nothing
        b.grid = 0;
        const float half = std::max(b.half.x, b.half.y);
        b.exponent = INT_MIN;  // a point: joins the smallest class
        if (half > 0) {
            std::frexp(half, &b.exponent);  // half <= 2^exponent
            smallest = std::min(smallest, b.exponent);
        }
    }
    if (smallest == INT_MAX)
        smallest = 0;
    for (Body& b : _bodies) {
        if (b.grid < 0)
            continue;
        if (b.exponent == INT_MIN)
            b.exponent = smallest;
        if (std::none_of(_grids.begin(), _grids.end(), [&](const Grid& g) {
                return g.exponent == b.exponent && g.layer == b.layer;
            }))
            _grids.push_back(Grid{b.exponent, b.layer});
    }
    std::sort(_grids.begin(), _grids.end(), [](const Grid& x, const Grid& y) {
        return x.exponent != y.exponent ? x.exponent < y.exponent : x.layer < y.layer;
    });
    for (Body& b : _bodies) {
        if (b.grid < 0)
            continue;
        size_t g = 0;
        while (_grids[g].exponent != b.exponent || _grids[g].layer != b.layer)
            ++g;
        b.grid = static_cast<int>(g);
    }
}

void Physics2D::SizeGrids() {
    // Each grid's extent, and cells that keep its buckets to a few per area.
    for (Grid& g : _grids) {
        g.minX = g.minY = INFINITY;
        g.maxX = g.maxY = -INFINITY;
    }
    for (const Body& b : _bodies) {
        if (b.grid < 0)
            continue;
        Grid& g = _grids[static_cast<size_t>(b.grid)];
        g.minX = std::min(g.minX, static_cast<double>(b.center.x));
        g.minY = std::min(g.minY, static_cast<double>(b.center.y));
        g.maxX = std::max(g.maxX, static_cast<double>(b.center.x));
        g.maxY = std::max(g.maxY, static_cast<double>(b.center.y));
        g.maxHalfX = std::max(g.maxHalfX, b.half.x);
        g.maxHalfY = std::max(g.maxHalfY, b.half.y);
        ++g.count;
    }
    size_t buckets = 0;
    for (Grid& g : _grids) {
        // A far-flung class gets wider cells rather than more buckets than areas.
        const double limit = 2.0 * static_cast<double>(g.count) + 16;
        g.cell = std::ldexp(1.0, g.exponent + 1);
        double w = 1, h = 1;
        for (;;) {
            w = std::floor((g.maxX - g.minX) / g.cell) + 1;
            h = std::floor((g.maxY - g.minY) / g.cell) + 1;
            if (w * h <= limit)
                break;
            g.cell *= 2;
        }
        g.width = static_cast<int64_t>(w);
        g.height = static_cast<int64_t>(h);
        g.firstBucket = buckets;
        buckets += static_cast<size_t>(g.width * g.height);
    }
    _bucketCount = buckets;
}

void Physics2D::FillBuckets() {
    const size_t buckets = _bucketCount;
    // One counting pass puts the bodies in bucket order, keeping their order within one.
    _bucketStart.assign(buckets + 1, 0);
    _bucketOfBody.resize(_bodies.size());
    for (uint32_t i = 0; i < _bodies.size(); ++i) {
        const Body& b = _bodies[i];
        if (b.grid < 0)
            continue;
        const Grid& g = _grids[static_cast<size_t>(b.grid)];
        const int64_t cell = g.Column(b.center.x) * g.height + g.Row(b.center.y);
        _bucketOfBody[i] = static_cast<uint32_t>(g.firstBucket + static_cast<size_t>(cell));
        ++_bucketStart[_bucketOfBody[i] + 1];
    }
    for (size_t k = 1; k <= buckets; ++k)
        _bucketStart[k] += _bucketStart[k - 1];
    _bucketed.resize(_bucketStart[buckets]);
    for (uint32_t i = 0; i < _bodies.size(); ++i)
        if (_bodies[i].grid >= 0)
            _bucketed[_bucketStart[_bucketOfBody[i]]++] = i;
    // The fill moved each start to its bucket's end; shift them back.
    for (size_t k = buckets; k > 0; --k)
        _bucketStart[k] = _bucketStart[k - 1];
    _bucketStart[0] = 0;
}

void Physics2D::TestPair(const Body& a, const Body& b) {
    if (!((a.meets >> b.layer) & 1u) || (!a.trigger && !b.trigger) || a.owner == b.owner)
        return;
    if (!Overlap(a, b))
        return;
    _current.push_back(a.id < b.id ? Pair{a.id << 32 | b.id, a.collider, b.collider}
                                   : Pair{b.id << 32 | a.id, b.collider, a.collider});
}

void Physics2D::NarrowPhase() {
    _current.clear();
    // Each pair is found once: by the area of the later grid (the larger class) looking
    // into the earlier grid's buckets, or, within a grid, by the earlier body of the two. Areas of
    // no finite shape meet every other area directly (a test field's odd case, never a battle's).
    for (uint32_t i = 0; i < _bodies.size(); ++i) {
        const Body& a = _bodies[i];
        if (a.grid < 0)
            continue;
        const double room =
            ROUNDING_ROOM * (std::fabs(a.center.x) + std::fabs(a.center.y) + a.half.x + a.half.y) +
            1e-30;
        for (size_t k = 0; k <= static_cast<size_t>(a.grid); ++k) {
            const Grid& g = _grids[k];
            if (!((a.meets >> g.layer) & 1u))
                continue;
            const double reachX = static_cast<double>(a.half.x) + g.maxHalfX + room;
            const double reachY = static_cast<double>(a.half.y) + g.maxHalfY + room;
            const int64_t x0 = g.Column(a.center.x - reachX), x1 = g.Column(a.center.x + reachX);
            const int64_t y0 = g.Row(a.center.y - reachY), y1 = g.Row(a.center.y + reachY);
            const bool ownClass = k == static_cast<size_t>(a.grid);
            for (int64_t x = x0; x <= x1; ++x) {
                const size_t column = g.firstBucket + static_cast<size_t>(x * g.height);
                const uint32_t end = _bucketStart[column + static_cast<size_t>(y1) + 1];
                for (uint32_t at = _bucketStart[column + static_cast<size_t>(y0)]; at < end; ++at) {
                    const uint32_t j = _bucketed[at];
                    if (ownClass && j <= i)
                        continue;
                    TestPair(a, _bodies[j]);
                }
            }
        }
    }
    for (size_t u = 0; u < _unbounded.size(); ++u) {
        const uint32_t i = _unbounded[u];
        for (uint32_t j = 0; j < _bodies.size(); ++j)
            if (_bodies[j].grid >= 0 || (_bodies[j].grid == -2 && j > i))
                TestPair(_bodies[i], _bodies[j]);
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
            _reports.push_back({static_cast<uint32_t>(i++), ReportKind::Enter});
        } else if (i == _current.size() || _previous[j] < _current[i]) {
            _reports.push_back({static_cast<uint32_t>(j++), ReportKind::Exit});
        } else {
            // Most pairs of a crowded field stay with no one on either side asking (a blast
            // hears only who comes and goes); those are not queued at all.
            const Pair& p = _current[i];
            if ((p.ca->gameObject()->TriggerListeners() | p.cb->gameObject()->TriggerListeners()) &
                2)
                _reports.push_back({static_cast<uint32_t>(i), ReportKind::Stay});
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
    // The lists were swapped: this step's pairs are now _previous, the last step's _current.
    for (size_t r = 0; r < _reports.size(); ++r) {
        const Queued q = _reports[r];
        Report(q.kind == ReportKind::Exit ? _current[q.at] : _previous[q.at], q.kind);
    }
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
    // Unregister moves the last collider into the freed slot, so the list itself is in no useful
    // order.
    std::sort(out.begin(), out.end(),
              [](Collider2D* x, Collider2D* y) { return x->id() < y->id(); });
    return out;
}

// Returns the match with the lowest id, which says nothing about what is drawn on top.
Collider2D* Physics2D::OverlapPoint(Vec2 p, uint32_t mask) const {
    auto all = OverlapPointAll(p, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius,
                                                     uint32_t mask) const {
    std::vector<Collider2D*> out;
    OverlapCircleAll(center, radius, mask, out);
    return out;
}

void Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t mask,
                                 std::vector<Collider2D*>& out) const {
    out.clear();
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
}

void Collider2D::WorldShape(Vec2& center, Vec2& half, float& r) const {
    const Transform& t = gameObject()->transform;
    float sx, sy;
    Vec3 scale, move;
    if (t.UnturnedToWorld(scale, move)) {
        center = {offset.x * scale.x + move.x, offset.y * scale.y + move.y};
        // A mirrored object has a negative scale. It must still flip the offset above, but a
        // negative half size would break the overlap tests.
        sx = std::fabs(scale.x);
        sy = std::fabs(scale.y);
    } else {
        Affine m = t.LocalToWorld();
        center = m.Apply(Vec3(offset)).xy();
        // The length of a matrix column is that axis's scale whatever the turn: a quarter turn at
        // scale 2 gives the column (0, 2), length 2. The turn moves the centre, while a box's
        // sides stay along the world axes.
        sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]);
        sy = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1]);
    }
    if (_shape == Shape::Circle) {
        // The larger scale is used so that a circle stays a circle: radius 0.5 at scale (2, 3)
        // becomes 1.5. Its half size is filled too, since the grid works on bounding boxes.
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
    // Exit callbacks can run inside this call, before OnDisable returns.
    engine().physics.Unregister(this);
}

}  // namespace ks
