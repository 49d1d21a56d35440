// The five pages of the arc-centre range dialog, one for each way in which the search lays out its trial arcs. Each
// shows one arc set of the engine, takes the view's clicks into its grids and writes them back on OK.
#pragma once

#include "core/slope/Stg1RepEngine.h"
#include "platform/widgets/Dialog.h"
#include "platform/widgets/Grid.h"
#include "rundlg/slope/ViewMarks.h"

#include <array>

class CEnkoKeijouDlg;

class CEnkoPage : public CPage
{
public:
    // What the view's clicks put into a grid.
    enum Input {
        kNoInput,
        kCorners,   // two opposite corners of the grid of centres, with a rectangle that follows the cursor
        kLineEnds,  // the two ends of a line, with a band that follows the cursor
        kOnePoint,  // one point, each click moving it
        kTwoPoints, // two points in turn, each with its cross
    };

    // The dialog's modes of view input: 1 the page's first grid, 2 its second, 3 the dialog's no-pass line.
    void SetParentDlg(CEnkoKeijouDlg* pParent) { m_pParent = pParent; }
    void SetMouseMode(int mode);
    // `click` is 0 for the first point of a pair, 1 for the second.
    void OnLButtonDown(ViewInf* pVif, int mode, int click, const CDPoint& point);
    void OnMouseMove(ViewInf* pVif, int mode, const CDPoint& point);

    virtual void DispData(CStg1RepEngine& engine) = 0;
    virtual void SaveData(CStg1RepEngine& engine) = 0;

    CSpreadSheet& FirstGrid() { return m_first; }
    CSpreadSheet& SecondGrid() { return m_second; }

protected:
    CEnkoPage(const QString& firstTitle, std::vector<GridColumn> first, QStringList firstRows, Input firstInput,
              const QString& secondTitle, std::vector<GridColumn> second, QStringList secondRows, Input secondInput);
    // Lays out the grids, with `foot` below them.
    void Build(std::vector<Item> foot = {});

    // The grid of centres, a range in one row, and points in columns.
    static void ShowMesh(CSpreadSheet& grid, const CCenterMesh& mesh);
    static void SaveMesh(const CSpreadSheet& grid, CCenterMesh& mesh);
    static void ShowRange(CSpreadSheet& grid, double from, double to, double pitch);
    // A range whose ends were typed the wrong way round is put in order.
    static void SaveRange(const CSpreadSheet& grid, double& from, double& to, double& pitch);
    static void ShowPoint(CSpreadSheet& grid, int col, const CDPoint& point);
    static CDPoint SavePoint(const CSpreadSheet& grid, int col);

    CEnkoKeijouDlg* m_pParent = nullptr;
    CSpreadSheet m_first;
    CSpreadSheet m_second;

private:
    QString m_firstTitle;
    QString m_secondTitle;
    std::array<Input, 2> m_inputs;
    PickedPair m_rectangle{PickedPair::kRectangle};
    PickedPair m_line{PickedPair::kLine};
    std::array<PickedCross, 2> m_crosses;
};

// Centres on a grid, with a range of radii.
class CEnkoRadiusPage : public CEnkoPage
{
public:
    CEnkoRadiusPage() : CEnkoRadiusPage("円弧半径の範囲", "半径") {}
    void DispData(CStg1RepEngine& engine) override;
    void SaveData(CStg1RepEngine& engine) override;

protected:
    CEnkoRadiusPage(const QString& rangeTitle, const QString& rangeName);
    virtual CArcSetRadius& Arcs(CStg1RepEngine& engine) const { return engine.ArcSet<CArcSetRadius>(); }
};

// Centres on a grid, with a range of depths below the ground, which the arc set keeps as its radii.
class CEnkoDepthPage : public CEnkoRadiusPage
{
public:
    CEnkoDepthPage() : CEnkoRadiusPage("円弧深度の範囲", "深度") {}

protected:
    CArcSetRadius& Arcs(CStg1RepEngine& engine) const override { return engine.ArcSet<CArcSetDepth>(); }
};

// Centres on a grid, each arc through one point.
class CEnkoPassPage : public CEnkoPage
{
public:
    CEnkoPassPage();
    void DispData(CStg1RepEngine& engine) override;
    void SaveData(CStg1RepEngine& engine) override;
};

// Arcs through two points, with a range of radii.
class CEnkoPassRadiusPage : public CEnkoPage
{
public:
    CEnkoPassRadiusPage();
    void DispData(CStg1RepEngine& engine) override;
    void SaveData(CStg1RepEngine& engine) override;
};

// Centres on a grid, the arcs through a range between two points.
class CEnkoPassRangePage : public CEnkoPage
{
public:
    CEnkoPassRangePage();
    void DispData(CStg1RepEngine& engine) override;
    void SaveData(CStg1RepEngine& engine) override;

private:
    CQ_Edit m_editPitch{CArcSetPass3::kRPitch};
};
