#include "ui/hints/TutorialObject.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"

void TutorialObject::Show() { Object()->SetActive(true); }

void TutorialObject::Hide() { Object()->SetActive(false); }

void TutorialOnScreenText::Declare(Fields& fields) { fields.Add("text", text); }

void TutorialOnScreenText::SetText(std::string_view message) { text->SetText(message); }

void TutorialWorldSpaceObject::Initialize() {
    targetTransform = GameManager::Instance()->GameController()->MainCamera();
    Hide();
}

void TutorialWorldSpaceObject::FaceCamera() { Object()->SetRotation(targetTransform->Rotation()); }

void TutorialWorldSpaceObject::Update() {
    if (targetTransform) FaceCamera();
}

void TutorialWorldSpacePopup::Declare(Fields& fields) {
    fields.Add("text", text);
    fields.Add("colorableGraphics", colorableGraphics);
}

void TutorialWorldSpacePopup::Show() {
    if (targetTransform) FaceCamera();
    TutorialObject::Show();
}

void TutorialWorldSpacePopup::SetText(std::string_view message) { text->SetText(message); }

void TutorialWorldSpacePopup::SetGraphicsColor(Color color) {
    for (Graphic* graphic : colorableGraphics) graphic->SetColor(color);
}

void TutorialWorldSpacePopup::FaceCamera() { Object()->LookAt(Object()->Position() + targetTransform->Forward()); }
