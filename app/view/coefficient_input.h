#pragma once
// What a coefficient field takes from the keyboard, a paste, a drop or an input method: control
// characters (tabs and line ends from a copied table, say) are dropped, and a text longer than
// kMaxCoefficientLength is refused as a whole, the field keeping the text it had. A text the model
// writes into the field is shown as it is.

#include <QValidator>
#include <functional>

class QLineEdit;

namespace tamrix::view {

// Gives `field` the validator below, and refuses a paste (Ctrl+V, Shift+Insert, the context
// menu's 粘贴, the middle button's selection, a drop) that is too long before the field takes it
// in: a field inserts a text character by character, which for megabytes takes seconds even when
// the validator refuses the result.
void GuardCoefficientField(QLineEdit& field, std::function<bool()> from_model,
                           std::function<void()> refused);

class CoefficientValidator : public QValidator {
  Q_OBJECT

 public:
  // `from_model` says whether the field is showing a text of the model; `refused` is called each
  // time a text is refused for its length.
  CoefficientValidator(std::function<bool()> from_model, std::function<void()> refused,
                       QObject* parent);

  State validate(QString& input, int& pos) const override;

 private:
  std::function<bool()> from_model_;
  std::function<void()> refused_;
};

}  // namespace tamrix::view
