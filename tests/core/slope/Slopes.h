// Sections without a wall, for the tests of slope stability.
#pragma once

#include "core/model/Design.h"
#include "core/model/Problem.h"
#include "core/slope/CalcDriver.h"

#include <gmock/gmock.h>

struct TestSoil {
    double gamma, c, phi;
};

struct TestSection {
    Points ground;
    std::vector<TestSoil> soils;
    std::vector<Points> stratumLines;
    Points water;
    Points slip;
    double bottom = -10;
};

// A design whose one case has a section and studies the completed slope; it collects the reasons of refusals.
class SlopeDesign : public CDesign
{
public:
    CCase& slope = *m_Cases.GetCase(0);
    CStg1RepEngine& engine = *slope.GetStg1EnginePtr();
    QString reasons;

    explicit SlopeDesign(const TestSection& section)
    {
        slope.SetAreaBottom(section.bottom);
        slope.SetShapePoints(SHAPE_GROUND, section.ground);
        slope.SetShapePoints(SHAPE_WATER, section.water);
        slope.SetShapePoints(SHAPE_SLIP, section.slip);
        slope.SetTisoLines(section.stratumLines);
        EXPECT_TRUE(slope.CreateTisoPolyProc());
        for (int i = 0; i < slope.GetTisoPropCount(); ++i) {
            slope.GetTisoProp(i)->m_dGanma = section.soils[i].gamma;
            slope.GetTisoProp(i)->m_dC = section.soils[i].c;
            slope.GetTisoProp(i)->m_dFai = section.soils[i].phi;
        }
        slope.m_nSiteiMode = 1;
        slope.m_bKentou[kCompleted] = true;
        slope.m_dKeikakuFs[kCompleted] = 1.2;
    }

    // Chooses a mode of the search and gives it a grid and a range.
    void SetSearch(int mode, SearchRange x, SearchRange y, SearchRange range = {})
    {
        slope.SetRepeatCase(true);
        engine.SetIDRepSet(mode);
        CArcSetRadius& arcs = *engine.GetArcSet(mode);
        static_cast<CCenterMesh&>(arcs) = {x.from, x.to, x.pitch, y.from, y.to, y.pitch};
        std::tie(arcs.m_dRStart, arcs.m_dREnd, arcs.m_dRPitch) = std::tie(range.from, range.to, range.pitch);
    }

    bool Search() { return engine.CalcLoop(nullptr, &slope); }
    std::span<const CRepMeshPoint> Trials() const { return engine.GetResultMesh()->Trials(); }

private:
    ProblemSink m_sink{[this](const QString& reason) { reasons += reason; }};
};

// Two strata and groundwater, rising to the right.
inline TestSection Hillside()
{
    return {.ground = {{-5, 0}, {10, 0}, {16, 4.5}, {27, 14}, {32, 16}, {45, 17}},
            .soils = {{18, 12, 30}, {21, 40, 35}},
            .stratumLines = {{{-5, -2}, {11, -2}, {18, 2.5}, {29, 11}, {45, 14}}},
            .water = {{-5, -0.8}, {9, -0.5}, {14, 0.5}, {28, 8}, {45, 11}},
            .slip = {{4, 0, 1}, {16, -1.5}, {31, 15.6}}};
}
