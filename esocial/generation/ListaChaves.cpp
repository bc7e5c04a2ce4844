#include "esocial/generation/ListaChaves.h"

#include "common/RegistroFixo.h"
#include "common/TextRoutines.h"

#include <stdexcept>

namespace kx::esocial {

namespace {

using kx::arquivo::Campo;
using kx::arquivo::Formato;

constexpr int kLarguraS3000 = 74;

const kx::arquivo::Layout &layoutS3000()
{
    static const kx::arquivo::Layout l = {
        Campo{1, 6, Formato::Esquerda, QStringLiteral("evento")},
        Campo{7, 1, Formato::Brancos, {}},
        Campo{8, 40, Formato::Esquerda, QStringLiteral("recibo")},
        Campo{48, 1, Formato::Brancos, {}},
        Campo{49, 11, Formato::Esquerda, QStringLiteral("cpf")},
        Campo{60, 1, Formato::Brancos, {}},
        Campo{61, 14, Formato::Esquerda, QStringLiteral("pis")},
    };
    return l;
}

kx::arquivo::Layout layoutDaChave(int largura)
{
    return {Campo{1, largura, Formato::Esquerda, QStringLiteral("chave")},
            Campo{largura + 1, 1, Formato::Fixo, QStringLiteral(";")}};
}

} // namespace

int larguraDaChave(const QString &evento)
{
    if (evento == QLatin1String("S-1010"))
        return 3;
    if (evento == QLatin1String("S-1005"))
        return 32;
    if (evento == QLatin1String("S-1020"))
        return 12;
    if (evento == QLatin1String("S-3000"))
        return kLarguraS3000;
    static const char *const kTrabalhador[] = {"S-1200", "S-1210", "S-2190", "S-2200", "S-2205", "S-2206", "S-2210",
                                               "S-2220", "S-2230", "S-2240", "S-2299", "S-2300", "S-2306", "S-2399"};
    for (const char *e : kTrabalhador)
        if (evento == QLatin1String(e))
            return 5;
    return 0;
}

QString entradaDaChave(const QString &evento, const QString &chave)
{
    const int largura = larguraDaChave(evento);
    if (largura <= 0 || largura == kLarguraS3000)
        throw std::logic_error("entrada de chave para um evento sem chave de largura fixa");
    return kx::arquivo::monta(layoutDaChave(largura), {{QStringLiteral("chave"), chave}}, largura + 1).texto;
}

QString entradaS3000(const QString &evento, const QString &recibo, const QString &cpf, const QString &pis)
{
    return kx::arquivo::monta(layoutS3000(),
                              {{QStringLiteral("evento"), evento.left(6)},
                               {QStringLiteral("recibo"), recibo},
                               {QStringLiteral("cpf"), SoNumeros(cpf)},
                               {QStringLiteral("pis"), SoNumeros(pis)}},
                              kLarguraS3000)
        .texto;
}

EntradaS3000 leEntradaS3000(const QString &lista, int n)
{
    const QHash<QString, QString> c = kx::arquivo::separa(layoutS3000(), lista.mid(n * kLarguraS3000, kLarguraS3000));
    return {c.value(QStringLiteral("evento")).trimmed(), c.value(QStringLiteral("recibo")).trimmed(),
            c.value(QStringLiteral("cpf")).trimmed(), c.value(QStringLiteral("pis")).trimmed()};
}

QString chavesAoFechar(int tag, const QString &chaves)
{
    return tag == 0 ? kChavesCancelar : chaves;
}

} // namespace kx::esocial
