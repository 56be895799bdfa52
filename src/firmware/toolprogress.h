#pragma once
// The progress a tool prints, as a percentage for a progress bar: esptool's
// "Writing at 0x00010000... (42 %)" and its newer "[===>  ] 42.0%",
// stm32flash's "Wrote address 0x08000100 (42.50%)". A tool that prints no
// percentage (lpc21isp) gives none.

#include <QString>

#include <optional>

class ToolProgress {
public:
    // The last percentage in text, read with what came before it, so a
    // number split between two reads is still found; 0 to 100.
    std::optional<int> feed(const QString& text);

private:
    QString mTail;
};
