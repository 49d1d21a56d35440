#include "core/slope/Contour.h"

#include "core/model/Progress.h"

namespace {

constexpr int kMostLevels = 8;

struct Node {
    CDPoint at;
    double fs = NO_VALUE_POS;
};

// 1, 2 or 5 times a power of ten, and no finer than factors are shown.
double LevelStep(double span)
{
    for (double decade = 0.01;; decade *= 10.0) {
        for (const double step : {decade, 2.0 * decade, 5.0 * decade}) {
            if (step * kMostLevels >= span)
                return step;
        }
    }
}

// Appends the segments of a level within one cell, whose corners are given in turn.
void TraceCell(const std::array<const Node*, 4>& corners, double level, Points& segments)
{
    if (!std::ranges::all_of(corners, [](const Node* node) { return HasValue(node->fs); }))
        return;
    for (int i = 0; i < 4; ++i) {
        const Node& a = *corners[i];
        const Node& b = *corners[(i + 1) % 4];
        if ((a.fs < level) != (b.fs < level))
            segments.push_back(a.at + (b.at - a.at) * ((level - a.fs) / (b.fs - a.fs)));
    }
}

} // namespace

CContour::CContour(const CRepMesh& mesh, const CRepeateKey& key, int situation)
{
    // It is made as the view is first painted, and a grid may have two million centres, whose trials lie apart in
    // memory: all cores gather them, and trace the levels, while the window waits.
    constexpr std::size_t kCentresAtATime = 4096;
    const int rows = mesh.Rows();
    std::vector<Node> nodes(mesh.Columns() * rows);
    SpreadOverThreads(nodes.size(), kCentresAtATime, [&](std::size_t begin, std::size_t end) {
        for (std::size_t centre = begin; centre < end; ++centre) {
            Node& node = nodes[centre];
            node.at = mesh.Centre(int(centre));
            for (int i = 0; i < mesh.GetChildSize(int(centre)); ++i) {
                if (const CRepMeshPoint& trial = *mesh.GetChild(int(centre), i); key.Counts(trial, situation))
                    node.fs = std::min(node.fs, std::max(0.0, trial.m_dFs[situation]));
            }
        }
    });
    std::vector<double> factors;
    for (const Node& node : nodes) {
        if (HasValue(node.fs))
            factors.push_back(node.fs);
    }
    if (factors.empty())
        return;

    // Toward the edge of the grid the factor soars; the levels are spent on the lower three quarters, which are
    // selected rather than sorted.
    const double least = std::ranges::min(factors);
    std::ranges::nth_element(factors, factors.begin() + factors.size() * 3 / 4);
    const double step = LevelStep(factors[factors.size() * 3 / 4] - least);
    std::array<Points, kMostLevels> segments;
    SpreadOverThreads(kMostLevels, 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const double level = (std::floor(least / step) + double(i) + 1) * step;
            for (int corner = 0; corner + rows + 1 < int(nodes.size()); ++corner) {
                if (corner % rows != rows - 1) {
                    const Node* node = &nodes[corner];
                    TraceCell({node, node + 1, node + rows + 1, node + rows}, level, segments[i]);
                }
            }
        }
    });
    for (int i = 0; i < kMostLevels; ++i) {
        const int first = GetSize();
        m_Points.insert(m_Points.end(), segments[i].begin(), segments[i].end());
        if (GetSize() > first)
            m_levels.push_back({(std::floor(least / step) + i + 1) * step, first, GetSize()});
    }
}
