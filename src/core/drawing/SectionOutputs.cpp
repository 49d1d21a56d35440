// The section as a CAD file and as a movie.
#include "core/drawing/DrawSection.h"
#include "core/drawing/DxfCanvas.h"
#include "core/drawing/MakeAvi.h"
#include "core/model/Case.h"
#include "core/model/Progress.h"
#include "core/numbers/Format.h"
#include "core/wall/CalcRet.h"
#include "platform/base/SaveFile.h"

#include <QImage>
#include <QPainter>

namespace {

// Has to equal kTrial in DrawSection.cpp, which is local to that file.
constexpr int kTrialStage = 1;

QString Caption(const CCalcRet& candidate, int number, int count)
{
    // The first two calls fill %1 and %2. The last one fills the other five together, so a percent
    // sign in one of its values is not taken for a place to fill.
    return QString("%1 / %2　X=%3　Y=%4　H1=%5　配置 %6　安定 %7")
        .arg(number)
        .arg(count)
        .arg(AdjPtNum(candidate.m_dX, 3), AdjPtNum(candidate.m_dY, 3), AdjPtNum(candidate.m_dH1, 3),
             NumHanteiChangeStr(candidate.m_nJudgeHaiti), NumHanteiChangeStr(candidate.GetJudgeCalc()));
}

QImage Frame(const CCase& source, int index, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    // A copy, so that fitting it to the picture leaves the view on the screen as it is.
    ViewInf vif = source.m_Vif;
    vif.Fit(&dc, CRect::From(image.rect()));
    const CCalcRet& candidate = *source.GetCalcRet(index);
    DrawSection(vif, source, kTrialStage, &candidate);
    // The caption is written in pixels straight on the picture, over the finished section, 6
    // pixels below its upper edge.
    dc.SelectObject(CFont{14});
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut({size.width() / 2.0, 6}, Caption(candidate, index + 1, source.GetCalcRetCount()));
    return image;
}

} // namespace

QString CadRefusal(const CCase& source)
{
    return source.m_Vif.HasArea() && source.GetGround()
               ? ""
               : "座標軸の範囲と地形が入力されていないため、CAD出力できません。";
}

QString SaveDxf(const CCase& source, const QString& path)
{
    if (const QString refusal = CadRefusal(source); !refusal.isEmpty())
        return path + ": " + refusal;

    // The device only decides how large the labels are against the section: as on a large sheet.
    DxfCanvas canvas;
    ViewInf vif = source.m_Vif;
    // With printing off, GetDrawnCandidate takes the active candidate even when the copied view
    // was set for printing.
    vif.m_bPrinting = false;
    vif.m_pCanvas = &canvas;
    // No device is needed, since the drawing goes to the canvas in world coordinates, so the
    // canvas has to be in place before Draw.
    vif.Fit(nullptr, {0, 0, 1800, 1300});
    source.Draw(&vif, kTrialStage);
    return SaveFile(path, canvas.Contents());
}

void RecordCandidates(const CCase& source)
{
    CMakeAvi* movie = source.m_Vif.m_pMovie.get();
    if (!movie || !movie->IsOpen())
        return;
    Progress progress("動画ファイルを作成しています");
    const int count = source.GetCalcRetCount();
    // A failed AddFrame ends the loop and has already reported the problem and discarded the file.
    // After the last frame the recorder stays open, so closing it is left to the caller.
    for (int i = 0; i < count && movie->AddFrame(Frame(source, i, movie->FrameSize())); ++i)
        if (!progress.Advance(i + 1, count))
            return movie->Discard();
}
