// Stage 3: the stability of the slope, on a designated slip surface or by a search over circular arcs.
#pragma once

#include "stage/Stage1.h"

class CStage3 : public CStage1
{
public:
    int GetStageNum() const override { return 3; }
    int DoCommand(int id) override;

    void Command301(); // the formula and the planned safety factors
};
