// A tab control whose tabs can be disabled one by one, and whose captions have a colour for each state.
#pragma once

#include "platform/widgets/Controls.h"

#include <array>
#include <optional>

class CPageTabCtrl : public CTabCtrl
{
public:
    enum State { kNormal, kSelected, kDisabled, kMouseOver };

    CPageTabCtrl();
    ~CPageTabCtrl() override;

    void EnableTab(int index, bool enable);
    bool IsTabEnabled(int index) const { return isTabEnabled(index); }
    // False for a disabled tab.
    bool SelectTab(int index);
    // The pages stay with their owner.
    void DeleteTab(int index);
    void DeleteAllTabs();
    // A state without a colour has the system's; the tab under the mouse then looks like the others.
    void SetTextColour(State state, COLORREF colour);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void tabInserted(int) override { Recolour(); }
    void Recolour();

    std::array<std::optional<COLORREF>, 4> m_colours;
    int m_nMouseOver = -1;
};
