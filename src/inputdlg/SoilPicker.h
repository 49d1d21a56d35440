// The fields of one soil, with the buttons that fill them from the registered soils, the reference tables or a stratum.
// A button changes the fields as typing does, so the dialog's OnEdited runs, and then tells the host of the change.
#pragma once

#include "inputdlg/Swatch.h"
#include "platform/widgets/Dialog.h"

#include <array>
#include <optional>

class CCase;
struct CGeology;

class CSoilPicker
{
public:
    // Without limits for the cohesion it is the collapsed soil, which has only γd and φd.
    CSoilPicker(const FieldSpec& name, const FieldSpec& gamma, const FieldSpec& phi, std::optional<FieldSpec> c = {});

    // For the dialog's layout
    Item Fields();
    Item StrataButtons();

    // For its DoDataExchange
    void Exchange(CDataExchange& dx, QString& name, double& gamma, double& phi);
    void Exchange(CDataExchange& dx, QString& name, double& gamma, double& phi, double& c);

    // Offers the first two strata of the case, as far as it has them.
    void ShowStrata(const CCase* pCase);
    void OnSearchGeology();

private:
    void Take(const CGeology& soil);

    const CCase* m_pCase = nullptr;
    bool m_bCohesive;
    CQ_Edit m_editName;
    CQ_Edit m_editGamma;
    CQ_Edit m_editPhi;
    CQ_Edit m_editC;
    std::array<CSwatch, 2> m_swatches;
    std::array<CButton, 2> m_btnStrata{CButton("地層１のデータを利用する"), CButton("地層２のデータを利用する")};
};
