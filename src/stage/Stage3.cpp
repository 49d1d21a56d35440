#include "stage/Stage3.h"

int CStage3::DoCommand(int id)
{
    return RunCommand(this, id, {});
}
