#include "Examples.h"

#include "core/file/DesignFile.h"
#include "core/slope/Stg1RepEngine.h"

#include <QFile>

SearchedSlope::SearchedSlope(const std::function<void(CArcSetDepth& grid)>& grid)
{
    QFile file(ExamplePath("published-slopes.json"));
    file.open(QIODevice::ReadOnly);
    design = std::move(ParseDesign(file.readAll(), Calculate::kNothing).design);
    design->MakeCurrent();
    slope = design->m_Cases.GetCase(2);
    engine = slope->GetStg1EnginePtr();
    engine->SetCasePtr(slope);
    grid(engine->ArcSet<CArcSetDepth>());
    engine->CalcLoop(nullptr, slope);
}
