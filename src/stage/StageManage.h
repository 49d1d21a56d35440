// The one object through which the host drives the module. It owns the four stages, routes commands, painting and the
// mouse to the current one, and runs the print job, whose chapters are its members under report/.
#pragma once

#include "stage/InpZahyo.h"
#include "stage/StageBase.h"

#include <memory>

struct AnteiCase;
class CCalcRet;
class CKyoudoArray;

class CStageManage
{
public:
    CStageManage();

    // Comes before any call that reaches a stage. Call ClearDlg before handing over another case: a modeless dialog
    // keeps the case that it was opened with.
    void SetCasePtr(CCase* pCase);
    void SetKyoudoArray(CKyoudoArray* pArray);
    void ClearDlg();

    void SetStage(int stage) { SetComid(stage, m_nComid); }
    void SetComid(int stage, int id);
    int GetStage() const { return m_nStage; }
    int GetComid() const { return m_nComid; }
    const int* GetStagenumPtr() const { return &m_nStage; }

    // 1 when the current stage knows the command. Returns when its modal dialog has closed.
    int DoCommand(ViewInf* = nullptr) { return Stage().DoCommand(m_nComid); }
    void Draw(ViewInf* pVif) { Stage().Draw(pVif); }
    int IsDrawHook() const { return Stage().IsDrawHook(); }
    void OnLButtonDown(ViewInf* pVif, CDPoint* point) { Stage().OnLButtonDown(pVif, point); }
    void OnLButtonUp(ViewInf* pVif, CDPoint* point) { Stage().OnLButtonUp(pVif, point); }
    void OnMouseMove(ViewInf* pVif, CDPoint* point) { Stage().OnMouseMove(pVif, point); }
    void OnLButtonDblClk(ViewInf* pVif, CDPoint* point) { Stage().OnLButtonDblClk(pVif, point); }
    int OnUseDragScroll() const { return Stage().OnUseDragScroll(); }

    // The print job (report/PrintJob.cpp)

    // Fills the writer with the chapters that the case's print mode and flags select.
    // With `thenKotei` the report of the wall on fill follows them, as a batch prints it.
    void SetInsatu(CInsAll3* pInsAll, bool thenKotei = false);
    // The writer whose pages the figure callback draws, when a job has run again for another output.
    void SetInsAll(CInsAll3* pInsAll) { m_pInsAll = pInsAll; }
    static void SetPrintDataNum(int index) { iPrintDataNum = index; }
    bool IsPrintToWord() const;
    QString GetPrnFile(const QString& name) const { return m_strPrnPath + name; }
    // A page break; for 0, after some space.
    void KaiPage(int n);
    // So many blank lines.
    void PrintGyokan(int n);
    // Merges the vertices of the ground and groundwater lines into the rows of the design report's table, by x.
    void SortInpZahyo();
    const CInpZahyoList& GetInpZahyoList() const { return m_InpZahyoList; }

    // The figures of the pages (report/figures; Figures.h says how a chapter adds one)

    // The host calls this for each page that it outputs: it draws the picture frames of the writer's m_pDrawPage.
    void DrawPrintPict(CDC* pDC, ViewInf* pVif);
    // One frame, by its name. A name that stands for no figure leaves it empty.
    void DrawFrame(CDC* pDC, ViewInf* pVif, const QString& name, const CRect& rect);
    // The section (gamen: the screen): entry nComp of the comparison table, else slope figure nGaiteki, else as the
    // stage shows it. −1 stands for none.
    void GamenInsatu(CDC* pDC, ViewInf* pVif, CRect rect, int nStage, int, int nComp, int nGaiteki);
    void HikakuDraw(ViewInf* pVif, const CCase* pCase, const CCalcRet* pRet);
    // 0 to 4 a situation with its slip surface, 5 the existing slope, 6 the completed one without a slip surface.
    void GaitekiDraw(ViewInf* pVif, int nGaiteki);
    // The earth pressure of the trial wedges, for the whole wall (−1) or a check position of the stem.
    void DoatuGraph(CDC* pDC, CRect rect, int kase, int pos);

private:
    friend class Sheet;
    friend struct ReportProbe;            // tests print one chapter alone
    friend class StabilityChapterPrinter; // prints single chapters of the stability report in tests

    CStageBase& Stage() const { return *m_pStage[m_nStage]; }

    void InitInsatu();
    void InitSyou();
    // The head of a chapter: empties the field array and gives it its size.
    void ResetFields(int size) { m_PrnData.assign(size, QString()); }

    // The design report (report/chapter)
    void SetInsatuReport();

    // The lists, the pocket check and the comparison
    void SetInsatuTrial();
    void SetInsatuPocket();
    // The detail and the stresses of candidate iPrintDataNum (0), or of the examined one (1).
    void SetInsatuSyosai(int nKind);
    void SetInsatuSyosaiOuryoku(int which);
    void SetInsatuHikaku();
    // One check of a plan in four fields from nIndex: the value, its limit, the sign between them and the verdict.
    void SetInsatuHikakuAntei(int nIndex, double dValue, double dLimit, int nDecimals, const QString& strJudge,
                              const QString& strOk, const QString& strNg);
    void SetInsatuHikakuPlan(int order, const CCase& source, const CCalcRet& ret, bool chosen);
    // The areas of the governing wedges: behind the whole examined wall, and behind the stem of iPrintDataNum.
    void SetInsatuArea();
    void SetInsatuAreaOuryoku();

    // The stability report (report/stability)
    void SetInsatuAntei_Main();
    void SetInsatuAntei_Detail(int kase);
    void SetInsatuAntei_1_Condition(const AnteiCase& subject);
    void SetInsatuAntei_1_TopKaju(const AnteiCase& subject);
    void SetInsatuAntei_1_OtherKaju(const AnteiCase& subject);
    void SetInsatuAntei_1_I_Condition(const AnteiCase& subject);
    void SetInsatuAntei_2_Jiju(const AnteiCase& subject);
    void SetInsatuAntei_2_Moment(const AnteiCase& subject);
    void SetInsatuAntei_3_DoatuPos(const AnteiCase& subject);
    // The graph's frame is named for the subject, its check position included: nothing need be appended to it.
    void SetInsatuAntei_3_DoatuGraph(const AnteiCase& subject);
    void SetInsatuAntei_3_DoatuWeight(const AnteiCase& subject);
    void SetInsatuAntei_3_DoatuPow(const AnteiCase& subject);
    void SetInsatuAntei_4_Suiatu(const AnteiCase& subject);
    void SetInsatuAntei_5_OtherKaju(const AnteiCase& subject);
    void SetInsatuAntei_6_Syougeki(const AnteiCase& subject);
    void SetInsatuAntei_6_Calculation(const AnteiCase& subject);
    // Chapters 7 and 8 take the collapsed soil of load case 5; those of chapter 8 also a check position of the stem.
    void SetInsatuAntei_7_Hosoku(const AnteiCase& subject);
    void SetInsatuAntei_8_Houkai(const AnteiCase& subject);
    void SetInsatuAntei_8_HoukaiWeight(const AnteiCase& subject);
    void SetInsatuAntei_8_Hekimen(const AnteiCase& subject);
    void SetInsatuAntei_8_HekimenWeight(const AnteiCase& subject);
    void SetInsatuAntei_8_Syuukei(const AnteiCase& subject);

    // Chapter 9 of the stability report: the stress checks
    // The whole chapter of a load case; nothing for a wall without a stem or toe check in it.
    void SetInsatuAntei_Detail2(const AnteiCase& subject);
    void SetInsatuAntei_9_Ouryoku(const AnteiCase& subject);
    void SetInsatuAntei_9_Kento(const AnteiCase& subject);
    void SetInsatuAntei_9_JijuKeisan(const AnteiCase& subject, bool bTatekabe);
    void SetInsatuAntei_9_DoatuPos(const AnteiCase& subject);
    void SetInsatuAntei_9_DoatuGraph(const AnteiCase& subject);
    void SetInsatuAntei_9_DoatuPosImpact(const AnteiCase& subject);
    void SetInsatuAntei_9_Suiatu(const AnteiCase& subject);
    void SetInsatuAntei_9_OtherKaju(const AnteiCase& subject);
    void SetInsatuAntei_9_Syuukei(const AnteiCase& subject, bool bTatekabe);
    void SetInsatuAntei_9_Jiban(const AnteiCase& subject);
    void SetInsatuAntei_9_Syousa(const AnteiCase& subject, bool bTatekabe);

    // The report of the wall on fill (report/stability/Kotei.cpp)
    void SetInsatuAntei_Kotei();

    // The stability of the slope (report/slope): the chapter on the external stability, then the detail of each state
    void SetInsatuGaiteki();
    void SetInsatuSlopeDetail(int nState);
    void SetInsatuGaiteki_Main();
    void SetInsatuGaiteki_1_Condition();
    void SetInsatuGaiteki_2_Fs();
    void SetInsatuGaiteki_3_Result();
    void SetInsatuGaiteki_4_Final();
    void SetInsatuDetail_1_Result(int nState);
    void SetInsatuDetail_2_CalcRepeat(int nState);
    void SetInsatuDetail_3_SliceList(int nState);
    void SetInsatuDetail_4_SliceTotal(int nState);
    void SetInsatuDetail_5_SliceName();
    void SetInsatuDetail_6_SliceDetailTotal(int nState);

    static inline int iPrintDataNum = -1; // the candidate of PRNMODE_SYOSAI and PRNMODE_OURYOKU

    QString m_strPrnPath;
    CInsAll3* m_pInsAll = nullptr;
    std::vector<QString> m_PrnData; // the numbered fields of the page being filled
    CInpZahyoList m_InpZahyoList;
    bool m_bFirstSyou = true; // no chapter of this job has been written yet
    int m_nStage = 0;
    int m_nComid = 0;
    std::array<std::unique_ptr<CStageBase>, 4> m_pStage;
    CCase* m_pCase = nullptr;
};
