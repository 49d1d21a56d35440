// Walls and cases for the tests of the wall calculations.
#pragma once

#include "core/model/Problem.h"
#include "core/wall/CalcRet.h"
#include "support/Designs.h"

#include <gmock/gmock.h>

// A sound wall of each number, 4 m high.
inline CForm SampleWall(int number)
{
    CForm wall(number);
    const bool crib = wall.GetActiveYohekiKind() == YOHEKI_CRIB;
    const std::pair<double CForm::*, double> entered[] = {{&CForm::m_dB1, 1.0},
                                                          {&CForm::m_dB3, 0.3},
                                                          {&CForm::m_dB4, 0.2},
                                                          {&CForm::m_dB5, 0.1},
                                                          {&CForm::m_dH1, 4.0},
                                                          {&CForm::m_dH2, 0.8},
                                                          {&CForm::m_dH4, 0.3},
                                                          {&CForm::m_dN1, 0.5},
                                                          {&CForm::m_dH3, crib ? 3.2 : 1.0},
                                                          {&CForm::m_dN2, 0.2},
                                                          {&CForm::m_dW1, crib ? 1.2 : 0.5}};
    for (const auto& [dimension, value] : entered) {
        if (wall.Uses(dimension))
            wall.*dimension = value;
    }
    wall.CountBack();
    return wall;
}

// The first case of an example with its inputs only, to be changed and then run.
struct Trial {
    std::unique_ptr<CDesign> design;
    CCase& input;
    QString reason;

    explicit Trial(const QString& example)
        : design(ExampleDesign(example, {}, Calculate::kNothing)), input(*design->m_Cases.GetCase(0))
    {
    }

    bool Run()
    {
        const ProblemSink sink([this](const QString& text) { reason = text; });
        return input.AddCalcResultData();
    }

    // The one candidate with its toe at x.
    CCalcRet& At(double x)
    {
        input.m_Repeat.m_dXFrom = x;
        input.m_Repeat.m_dXTo = input.m_Repeat.m_dHTo = NO_VALUE;
        if (!Run())
            throw std::runtime_error(reason.toStdString());
        return *input.GetCalcRet(0);
    }

    CForm& Wall() { return *input.m_FormCond.GetActiveForm(); }
};
