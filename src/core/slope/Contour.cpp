#include "core/slope/Contour.h"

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
    const int rows = mesh.Rows();
    std::vector<Node> nodes(mesh.Columns() * rows);
    std::vector<double> factors;
    for (int centre = 0; centre < int(nodes.size()); ++centre) {
        Node& node = nodes[centre];
        node.at = mesh.Centre(centre);
        for (int i = 0; i < mesh.GetChildSize(centre); ++i) {
            if (const CRepMeshPoint& trial = *mesh.GetChild(centre, i); key.Counts(trial, situation))
                node.fs = std::min(node.fs, std::max(0.0, trial.m_dFs[situation]));
        }
        if (HasValue(node.fs))
            factors.push_back(node.fs);
    }
    if (factors.empty())
        return;

    // Toward the edge of the grid the factor soars; the levels are spent on the lower three quarters.
    std::ranges::sort(factors);
    const double least = factors.front();
    const double step = LevelStep(factors[factors.size() * 3 / 4] - least);
    for (int i = 1; i <= kMostLevels; ++i) {
        const double level = (std::floor(least / step) + i) * step;
        const int first = GetSize();
        for (int corner = 0; corner + rows + 1 < int(nodes.size()); ++corner) {
            if (corner % rows != rows - 1) {
                const Node* node = &nodes[corner];
                TraceCell({node, node + 1, node + rows + 1, node + rows}, level, m_Points);
            }
        }
        if (GetSize() > first)
            m_levels.push_back({level, first, GetSize()});
    }
}
