#pragma once

#include <functional>

class QIODevice;

namespace kx::taxes {

// Writes Editor.txt in the program folder through `escreve`, replacing the
// file only once it has returned: an exception leaves the file as it was
// and goes on to the caller. EInOutError when the file can't be written.
void escreveEditorTxt(const std::function<void(QIODevice &)> &escreve);

} // namespace kx::taxes
