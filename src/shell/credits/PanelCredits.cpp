/*
 * Opens the credits popup and, on the first showing only, fills in its title and both sections.
 */
#include "shell/credits/PanelCredits.h"

#include "shell/language/MultiLanguage.h"

void PanelCredits::Show() {
    ppCredit->Show();
    // Filling again would add every cell a second time.
    if (std::exchange(wasLoaded, true))
        return;
    MultiLanguage::instance->SetText(txTitle, MultiLanguage::instance->Language().settings_credit);
    vectorCredit->Show(vectorCreditList);
    iconCredit->Show(iconCreditList);
}
