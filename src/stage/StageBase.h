// The base of the four stages: how the stage manager drives one, and the report context that each offers to the host.
#pragma once

#include "core/geometry/Point.h"
#include "platform/graphics/Rect.h"

#include <QString>
#include <map>
#include <vector>

class CCase;
class CDC;
class CInsAll3;
class CSpSuberi;
class CStg1RepEngine;
class ViewInf;

class CStageBase
{
public:
    static inline ViewInf* m_pVif = nullptr; // the drawing frame of the host's view
    static void SetViewInfo(ViewInf* pVif) { m_pVif = pVif; }

    virtual ~CStageBase() = default;

    void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
    CStg1RepEngine* GetRepEngine() const;

    virtual int GetStageNum() const = 0;
    // The points are in world coordinates.
    virtual void OnLButtonDown(ViewInf*, CDPoint*) {}
    virtual void OnLButtonUp(ViewInf*, CDPoint*) {}
    virtual void OnMouseMove(ViewInf*, CDPoint*) {}
    virtual void OnLButtonDblClk(ViewInf*, CDPoint*) {}
    virtual int OnUseDragScroll() const { return 1; }
    // 1 when the id is one of this stage's commands, after running it.
    virtual int DoCommand(int /*id*/) { return 0; }
    virtual void Draw(ViewInf*) {}
    virtual int IsDrawHook() const { return 0; }
    virtual int CheckCase();
    // Closes the stage's modeless dialogs. What they show as entered stays in the case, as if the user had left them.
    virtual void ClearDlg() {}

    // The auxiliary (hokyo) slip surfaces A, B and C
    void DrawABC(ViewInf* pVif) const;
    // In a search, the entered slip surfaces A, B and C that the case shows, with their labels.
    void DrawShownSurfaces(ViewInf* pVif) const;
    const CSpSuberi* GetInsatuSuberimen(int i) const;

    // Numbers. With bUnit, `precision` is a unit code; without it, the number of decimals.
    static double Round45(double value, int precision, bool bUnit);
    static QString AdjustPointNum45(double value, int width, int precision, bool bUnit);
    static QString AdjustPointNumBlank45(double value, int width, int precision, double blank, bool bUnit);
    static QString AdjustPointNumFloor(double value, int width, int precision, bool bUnit);
    static QString AdjustPointNumBlankFloor(double value, int width, int precision, double blank, bool bUnit);

    // The report context
    virtual void SetInsatu();
    void SetInsAll(CInsAll3* pInsAll) { m_pInsAll = pInsAll; }
    void SetMemoCase(int memoCase) { m_nMemoCase = memoCase; }
    void InitSyou();
    QString GetPrnFile(const QString& name) const { return m_strPrnPath + name; }
    // Whether so many twips no longer fit on the page.
    bool CheckPrintBottomOver(int height) const;

    // Its figures (report/figures/StageFigures.cpp)
    // Draws the picture frames of the page that the writer is outputting.
    void DrawPrintPict(CDC* pDC, ViewInf* pVif);
    // The stage's view, with the contour of 0 the normal or 1 the seismic situation.
    void GamenInsatu(CDC* pDC, ViewInf* pVif, CRect rect, int bSliceInfo, int situation);
    // The section with the auxiliary slip surfaces.
    void GamenInsatu2_1(CDC* pDC, ViewInf* pVif, CRect rect, int, int);
    // Returns the situation that the contour had; −1 in a stage that has none.
    int RemakeContour(int situation);
    // Hides the auxiliary slip surfaces that are not wanted, until SetPrintABC_StatusBack.
    void SetPrintABC_Status(bool a, bool b, bool c);
    void SetPrintABC_StatusBack();
    void CFGraph(CDC* pDC, CRect rect);

protected:
    void SetPrintValue(int index, double value, int width, int code);
    void SetPrintValueInt(int index, int value, int width, int);

    // DoCommand from a stage's table of ids and command functions.
    template <typename Stage>
    static int RunCommand(Stage* stage, int id, const std::map<int, void (std::type_identity_t<Stage>::*)()>& commands)
    {
        if (!commands.contains(id))
            return 0;
        (stage->*commands.at(id))();
        return 1;
    }

    static int ValidPoint(int unit);
    static double TanFai(double degrees);
    static double ATanFai(double tangent);

    void KetaSet();
    void InitSetu();
    void InitKou() { m_nKou = 1; }
    void InclimentSyou();
    void InclimentSetu();
    void InclimentKou() { ++m_nKou; }

    CCase* m_pCase = nullptr;
    std::vector<QString> m_PrnValues;
    CInsAll3* m_pInsAll = nullptr;
    int m_nKeisanSiki = 0;
    int m_nQuake = 0;
    int m_nBunbo = 0; // the restraint force divides by the planned factor (bunbo: denominator)
    int m_nSyou = 1;
    int m_nSetu = 1;
    int m_nKou = 1;
    int m_bSIUnit = 1;
    QString m_strUnit;
    QString m_strPrnPath;
    int m_nMemoCase = 0;
    int m_nFigureMode = 1;
};

// The folder of the page templates: beside the program, as in the build, or in share/zelstage/ of the prefix that it
// is installed in. It ends in a separator.
QString TemplateFolder();
