// Stage 0, the basic conditions: the site, the strata and their constants, the design model and the surcharges.
#pragma once

#include "stage/StageBase.h"

class CStage0 : public CStageBase
{
public:
    int GetStageNum() const override { return 0; }
    int DoCommand(int id) override;

    void Command002(); // site and drawing area
    void Command007(); // recognise the strata
};
