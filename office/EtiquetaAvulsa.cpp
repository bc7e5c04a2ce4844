#include "office/EtiquetaAvulsa.h"

#include "common/TextRoutines.h"

#include <QBuffer>

namespace kx::office {

QByteArray etiquetasAvulsas(const std::array<LinhaEtiqueta, 3> &linhas, int quantidade)
{
    QByteArray bytes;
    QBuffer porta(&bytes);
    porta.open(QIODevice::WriteOnly);
    auto controle = [&porta](char c) { porta.write(&c, 1); };
    int linhaAtual = 0;
    auto em = [&](int linha, int coluna, const QString &texto) {
        ImprimeEm(linha, coluna, linhaAtual, porta, TextoImpressora(texto.leftJustified(50, QLatin1Char(' '), true)));
    };
    controle(15);
    for (int n = quantidade, fila = 0; n > 0; n -= 2, fila += 6) {
        for (int i = 0; i < 3; ++i) {
            const LinhaEtiqueta &l = linhas[size_t(i)];
            if (l.condensado.isEmpty()) {
                controle(18);
                em(fila + i, 2, l.normal);
                em(fila + i, 36, l.normal);
            } else {
                controle(15);
                em(fila + i, 2, l.condensado);
                em(fila + i, 60, l.condensado);
            }
        }
    }
    porta.close();
    return bytes;
}

} // namespace kx::office
