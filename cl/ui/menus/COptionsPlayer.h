/*
 * Declares the menu that reads the model list at each activation, previews the model clicked, and
 * stores the choice only when the form's data is applied.
 */
#pragma once

#include <vector>

#include "cl/ui/menus/MenuForm.h"

/// Chooses the player's model from "models/modellist". Applying the form's data stores it in "cl_usermodel".
class COptionsPlayer final : public MenuForm<COptionsPlayer> {
public:
    using MenuForm::MenuForm;

    void Activate() override;
    void ProcessMouse() override;
    void ApplyFormData() override;

    CPropertyText& model_list = properties.Add<CPropertyText>("model_list", u"skinlist");
    CPropertyText& model_shot = properties.Add<CPropertyText>("model_shot", u"modelbox");

private:
    static constexpr size_t kMaxModels = 128;

    struct ModelEntry {
        XString folder;
        XString displayName;
        // Empty if the list names one outside the game's folder; the model is still offered.
        XString picture;
    };

    void ScanForPlayerModels();
    void ReadModels(std::string_view text);
    void FillList() const;
    void ShowSelectedModel() const;
    void SelectCurrentModel() const;

    // Row n of the list control shows entry n.
    std::vector<ModelEntry> m_Models;
};
