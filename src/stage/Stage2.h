// Stage 2: the check of the pocket volume behind the examined candidate.
#pragma once

#include "stage/StageBase.h"

class CStage2 : public CStageBase
{
public:
    int GetStageNum() const override { return 2; }
    int OnUseDragScroll() const override { return 0; }
};
