#include "cash/Remessa.h"

#include "common/TextRoutines.h"

namespace kx::cash::remessa {

using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;

namespace {

class Banestes : public LayoutRemessa
{
public:
    QString banco() const override { return QStringLiteral("021"); }

    const Layout &header() const override
    {
        static const Layout l = junta(inicioHeader(), {
            {27, 11, Formato::Zeros, QStringLiteral("conta")},
            {38, 9, Formato::Brancos, {}},
            {47, 30, Formato::Esquerda, QStringLiteral("empresaRazao")},
            {77, 3, Formato::Fixo, QStringLiteral("021")},
            {80, 8, Formato::Fixo, QStringLiteral("BANESTES")},
            {88, 7, Formato::Brancos, {}},
            {95, 6, Formato::Data, QStringLiteral("hoje")},
            {101, 294, Formato::Brancos, {}},
            {395, 6, Formato::Zeros, QStringLiteral("registro")},
        });
        return l;
    }

    const Layout &detalhe() const override
    {
        static const Layout l = junta(junta(Layout{
            {1, 1, Formato::Fixo, QStringLiteral("1")},
            {2, 2, Formato::Esquerda, QStringLiteral("empresaTipo")},
            {4, 14, Formato::Zeros, QStringLiteral("empresaDoc")},
            {18, 11, Formato::Zeros, QStringLiteral("conta")},
            {29, 34, Formato::Brancos, {}},
            {63, 10, Formato::Zeros, QStringLiteral("nossoNumSefip")},
            {73, 1, Formato::Fixo, QStringLiteral("1")},
            {74, 9, Formato::Valor, QStringLiteral("multa")},
            {83, 10, Formato::Brancos, {}},
            {93, 1, Formato::Esquerda, QStringLiteral("pagadorTipo1")},
            {94, 14, Formato::Zeros, QStringLiteral("pagadorDoc")},
            {108, 1, Formato::Fixo, QStringLiteral("1")},
            {109, 2, Formato::Fixo, QStringLiteral("01")},
            {111, 10, Formato::ZerosCorta, QStringLiteral("documento")},
            {121, 6, Formato::Data, QStringLiteral("vencimento")},
            {127, 3, Formato::Fixo, QStringLiteral("000")},
            {130, 10, Formato::Valor, QStringLiteral("valor")},
            {140, 3, Formato::Fixo, QStringLiteral("021")},
            {143, 5, Formato::Fixo, QStringLiteral("00501")},
            {148, 2, Formato::Fixo, QStringLiteral("01")},
            {150, 1, Formato::Fixo, QStringLiteral("N")},
            {151, 6, Formato::Data, QStringLiteral("emissao")},
            {157, 4, Formato::Fixo, QStringLiteral("0000")},
            {161, 1, Formato::Fixo, QStringLiteral("1")},
            {162, 12, Formato::Valor, QStringLiteral("moraDiaria")},
            {174, 45, Formato::Fixo, QString(45, QLatin1Char('0'))},
        }, pagadorDetalhe()), {
            {315, 12, Formato::Texto, QStringLiteral("pagadorBairro")},
            {327, 8, Formato::Texto, QStringLiteral("pagadorCep")},
            {335, 15, Formato::Texto, QStringLiteral("pagadorCidade")},
            {350, 2, Formato::Texto, QStringLiteral("pagadorEstado")},
            {352, 40, Formato::Esquerda, QStringLiteral("mensagem")},
            {392, 2, Formato::Brancos, {}},
            {394, 1, Formato::Fixo, QStringLiteral("0")},
            {395, 6, Formato::Zeros, QStringLiteral("registro")},
        });
        return l;
    }

    Valores valoresHeader(const DadosRemessa &d) const override { return valoresEmpresa(d); }

    Valores valoresDetalhe(const DadosRemessa &d, const TituloRemessa &t, QString &recusa) const override
    {
        Valores v = valoresTitulo(d, t, recusa);
        v.insert(QStringLiteral("nossoNumSefip"), PreparaSefip(t.nossoNum));
        return v;
    }

    QString nomeArquivo(const DadosRemessa &d, const QDateTime &agora) const override
    {
        return nomeCB(d, agora);
    }
};

} // namespace

QString nomeCB(const DadosRemessa &d, const QDateTime &agora)
{
    return QStringLiteral("CB") + agora.toString(QStringLiteral("ddMM")) + StrZero(QString::number(d.sequencia), 7)
           + (d.teste ? QStringLiteral(".TST") : QStringLiteral(".REM"));
}

const LayoutRemessa &banestes()
{
    static const Banestes l;
    return l;
}

} // namespace kx::cash::remessa
