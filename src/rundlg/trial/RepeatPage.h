// The base of the four pages of the repeat conditions. They edit the case live and read it again whenever they are
// shown.
#pragma once

#include "core/model/Case.h"
#include "platform/widgets/Dialog.h"

class CRepeatPage : public CPage
{
public:
    void SetCase(CCase* pCase) { m_pCase = pCase; }
    // Shows the case again, after something outside the page changed it.
    void Reload() { Load(); }

protected:
    static constexpr const char* kOptionalNote = "※入力しない場合は可変を行いません。";
    static constexpr const char* kReversedRange = "開始値が終了値を超えています。正しく入力してください。";

    CRepeat& Repeat() const { return m_pCase->m_Repeat; }

    // Shows the case, with the controls that its choices call for.
    virtual void Load() { UpdateData(false); }

    void OnShowWindow(bool show) override
    {
        if (show)
            Load();
    }

    void OnEdited() override
    {
        UpdateData(true);
        Load();
    }

    CCase* m_pCase = nullptr;
};
