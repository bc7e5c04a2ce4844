#include "platform/report/Barcode.h"

#include <zint.h>

#include <memory>

namespace kx::report {

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

// Reads the modules back from zint's raster, so nothing depends on how the
// library packs its encoded rows.
BarcodeModules encodeLinear(int symbology, const QString &data)
{
    BarcodeModules result;
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        result.error = QStringLiteral("sem memória para o código de barras");
        return result;
    }
    symbol->symbology = symbology;
    symbol->show_hrt = 0;
    symbol->whitespace_width = 0;
    symbol->border_width = 0;
    symbol->scale = 1;
    const QByteArray bytes = data.toLatin1();
    int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                             bytes.size());
    if (rc < ZINT_ERROR)
        rc = ZBarcode_Buffer(symbol.get(), 0);
    if (rc >= ZINT_ERROR || symbol->width <= 0 || !symbol->bitmap) {
        result.error = QString::fromLatin1(symbol->errtxt);
        if (result.error.isEmpty())
            result.error = QStringLiteral("código de barras inválido");
        return result;
    }
    const double perModule = double(symbol->bitmap_width) / symbol->width;
    const int row = symbol->bitmap_height / 2;
    const unsigned char *pixels = symbol->bitmap + size_t(row) * symbol->bitmap_width * 3;
    result.modules.reserve(symbol->width);
    for (int i = 0; i < symbol->width; ++i) {
        const int x = int((i + 0.5) * perModule);
        result.modules.push_back(pixels[x * 3] < 128);
    }
    return result;
}

} // namespace

BarcodeModules encodeInterleaved2of5(const QString &digits)
{
    return encodeLinear(BARCODE_C25INTER, digits);
}

} // namespace kx::report
