#pragma once
// Trigger overlaps between 2D areas, computed at each fixed step.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"

#include "platform/Math.h"

namespace ks {

class Collider2D;
class GameObject;

class Physics2D {
public:
    static constexpr int LAYER_COUNT = 32;

    Physics2D();

    /// Names a layer (0 "Default" and 5 "UI" are named from the start).
    void DefineLayer(int layer, std::string name);
    /// The layer's number, or -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    /// A mask of the named layers, for queries.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    /// Whether areas on these two layers report overlaps (all pairs do by default).
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return (_matrix[a] >> b) & 1u; }

    /// Every enabled area under the world point, on the masked layers, oldest first.
    std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint, uint32_t layerMask = ~0u) const;
    Collider2D* OverlapPoint(Vec2 worldPoint, uint32_t layerMask = ~0u) const;
    /// Every enabled area overlapping the circle, oldest first.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                              uint32_t layerMask = ~0u) const;
    /// The same into a list the caller keeps (emptied first): a volley of blasts, each asking,
    /// then allocates nothing.
    void OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask,
                          std::vector<Collider2D*>& out) const;

    /// What a pair of areas did since the last step: started, kept or stopped overlapping.
    enum class ReportKind : uint8_t { Enter, Stay, Exit };

    /// Runs one fixed step: finds overlapping pairs and reports enter, stay and leave.
    void Step();

    size_t ColliderCount() const { return _colliders.size(); }

    /// While off, areas that go away leave silently (the application is ending).
    void SetReporting(bool on) { _reporting = on; }

    // Called by colliders as they are enabled and disabled.
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);

private:
    struct Body {
        Collider2D* collider;
        uint64_t id;
        Vec2 center, half;
        float radius;
        bool circle;
        int layer;
        GameObject* owner = nullptr;
        bool trigger = false;
        uint32_t meets = 0;  // the layers this one's layer reports with
        int grid = -1;       // its grid; -1: meets nothing, -2: not finite
        int exponent = 0;    // its size class: half its width is at most 2^exponent
    };
    /// Areas of one layer and size class (half their width up to a power of two), bucketed
    /// by centre.
    struct Grid {
        int exponent;
        int layer;
        double minX = 0, minY = 0, cell = 1;
        int64_t width = 1, height = 1;
        size_t firstBucket = 0;  // into _bucketStart
        size_t count = 0;
        float maxHalfX = 0, maxHalfY = 0;
        double maxX = 0, maxY = 0;  // of the centres
        int64_t Column(double x) const;
        int64_t Row(double y) const;
    };
    struct Pair {
        uint64_t key;  // lower id in the high half, higher id in the low half
        Collider2D* ca;
        Collider2D* cb;
        bool left = false;  // one of the two went away since the step; its leave was told
        uint64_t a() const { return key >> 32; }
        uint64_t b() const { return key & 0xffffffffu; }
        bool operator<(const Pair& o) const { return key < o.key; }
        bool operator==(const Pair& o) const { return key == o.key; }
    };
    static bool Overlap(const Body& x, const Body& y);
    // The stages of a step, in order.
    /// Every enabled area's world shape.
    void GatherBodies();
    /// Each body into the grid of its layer and size class, in the bucket under its centre.
    void BroadPhase();
    void SortIntoClasses();
    void SizeGrids();
    void FillBuckets();
    /// The exactly overlapping pairs, each found once, sorted.
    void NarrowPhase();
    /// Adds the pair when the two report to each other and overlap.
    void TestPair(const Body& a, const Body& b);
    /// Puts this step's pairs in key order (the order the reports go out in).
    void SortPairs();
    /// This step's pairs against the last step's: entered, stayed, left.
    void CompareWithLastStep();
    /// Lists each area's pairs of this step, so an area that goes away finds its partners
    /// without a search through every pair.
    void IndexPartners();
    /// Tells both areas of each pair, then forgets destroyed areas now and then.
    void SendReports();
    void Report(const Pair& p, ReportKind kind);

    std::array<std::string, LAYER_COUNT> _layerNames;
    std::array<uint32_t, LAYER_COUNT> _matrix;
    std::vector<Collider2D*> _colliders;  // enabled ones; slots kept in Collider2D::_slot
    uint64_t _nextId = 1;
    // Step scratch, kept to avoid reallocating every step.
    std::vector<Body> _bodies;
    std::vector<Grid> _grids;             // by size, smallest first, then by layer
    size_t _bucketCount = 0;              // over every grid
    std::vector<uint32_t> _bucketStart;   // each grid's buckets' places in _bucketed, and an end
    std::vector<uint32_t> _bucketed;      // bodies, grouped by grid, then bucket
    std::vector<uint32_t> _bucketOfBody;  // each finite body's bucket
    std::vector<uint32_t> _unbounded;     // bodies whose shape is not finite
    std::vector<Pair> _current, _previous;
    std::vector<Pair> _pairScratch;
    std::vector<uint32_t> _radixCount;
    std::vector<uint32_t> _partnerIndex;  // places in _previous, grouped by area
    uint64_t _indexStep = 0;
    /// A report waiting to go out: a place in this step's pairs or, for a leave, in the last
    /// step's (which stay put until the next step).
    struct Queued {
        uint32_t at;
        ReportKind kind;
    };
    std::vector<Queued> _reports;
    std::unordered_map<uint64_t, Ref<Collider2D>> _byId;
    int _stepsSinceSweep = 0;
    bool _reporting = true;
    bool _stepping = false;
    bool _leftDuringStep = false;  // pointers of this step's pairs need checking
};

}  // namespace ks
