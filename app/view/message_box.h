#pragma once
// The message boxes that the handlers show through the model.

#include <QMessageBox>
#include <optional>
#include <string_view>

#include "numtext/message.h"

class QWidget;

namespace tamrix::view {

// Shows a modal box over `owner` with the title, the text, the icon of the kind (none, exclamation
// mark, stop sign) and one OK button, and returns once the user has closed it.
void ShowMessageBox(QWidget* owner, MessageKind kind, std::string_view title,
                    std::string_view text);

// Message boxes are dialogs to assistive technology, named by their kind.
void InstallMessageBoxInterface();

// The kind whose box shows `icon`; nothing for an icon that no kind shows.
std::optional<MessageKind> KindOfIcon(QMessageBox::Icon icon);

}  // namespace tamrix::view
