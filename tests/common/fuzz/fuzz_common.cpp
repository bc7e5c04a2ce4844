// Feeds arbitrary bytes to the document validators, the number parser and
// formatter and the text routines; any crash or sanitizer report fails.
#include "common/DateRoutines.h"
#include "common/DocumentValidation.h"
#include "common/NumberFormat.h"
#include "common/NumberWords.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"

#include "platform/ui/DialogService.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The routines under test may show a message; here nobody looks.
namespace kx::ui {
namespace {
class SilentDialogs : public DialogService
{
public:
    void message(MessageKind, const QString &, const QString &) override {}
    Button ask(MessageKind, const QString &, Buttons, const QString &) override { return Button::Cancel; }
    bool inputQuery(const QString &, const QString &, QString &) override { return false; }
    QString password(const QString &, const QString &) override { return {}; }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    bool preview(const QString &, const PaintPages &) override { return false; }
};
} // namespace

DialogService &dialogs()
{
    static SilentDialogs silent;
    return silent;
}
} // namespace kx::ui

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString text = kx::win1252::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    ValidaCPF(text);
    ValidaCNPJ(text);
    ValidaCNPJ14(text);
    ValidaPIS(text);
    for (const char *state : {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                              "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO",
                              "CNPJ", "CPF"}) {
        ValidaIE(text, QString::fromLatin1(state));
        MascaraIE(text, QString::fromLatin1(state));
    }
    Modulo10(text);
    Modulo11(text);
    Modulo11B(text);
    Modulo11Inv(text);
    Modulo11P7(text);
    Modulo11Zero(text);
    Modulo11Um(text);

    double value = 0;
    if (TryStrToFloat(text, value)) {
        // what parses must format and read back as the same cents
        const QString cents = FormatFloat(QStringLiteral("0.00"), value);
        double back = 0;
        if (std::fabs(value) < 1e12 && (!TryStrToFloat(cents, back) || std::fabs(back - value) > 0.0051))
            __builtin_trap();
        extenso(value);
        ExtensoFeminino(value);
    }
    double raw = double(size);
    if (size >= sizeof(double))
        std::memcpy(&raw, data, sizeof raw);
    FormatFloat(text, raw);
    FormatFloat(text, value);
    for (auto format : {FloatFormat::General, FloatFormat::Exponent, FloatFormat::Fixed, FloatFormat::Number})
        FloatToStrF(raw, format, int(size % 20), int(size % 7));
    RoundHalfEven(raw, int(size % 5));
    RoundHalfAway(raw, int(size % 5));
    FormatStr(text, text);

    PreparaSefip(text);
    TiraAcentos(text);
    TiraZerosEsq(text);
    RetiraEnter(text);
    RemoveEspaco(text);
    JustificaTexto(text, int(size % 300));
    Centraliza(text, int(size % 100) - 20);
    AlinhaDirB(text, int(size % 100) - 20);
    try {
        UltimoDia(text);
    } catch (const EConvertError &) {
    }
    DataSQL(text);
    try {
        HoraMinutos(text);
    } catch (const EConvertError &) {
    }
    return 0;
}
