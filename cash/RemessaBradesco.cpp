#include "cash/Remessa.h"

#include "common/TextRoutines.h"

namespace kx::cash::remessa {

using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;

namespace {

class Bradesco : public LayoutRemessa
{
public:
    QString banco() const override { return QStringLiteral("237"); }

    const Layout &header() const override
    {
        static const Layout l = junta(inicioHeader(), {
            {27, 20, Formato::Zeros, QStringLiteral("codigoEmpresa")},
            {47, 30, Formato::Esquerda, QStringLiteral("empresaRazao")},
            {77, 3, Formato::Fixo, QStringLiteral("237")},
            {80, 15, Formato::Fixo, QStringLiteral("BRADESCO       ")},
            {95, 6, Formato::Data, QStringLiteral("hoje")},
            {101, 8, Formato::Brancos, {}},
            {109, 2, Formato::Fixo, QStringLiteral("MX")},
            {111, 7, Formato::Zeros, QStringLiteral("sequencia")},
            {118, 277, Formato::Brancos, {}},
            {395, 6, Formato::Zeros, QStringLiteral("registro")},
        });
        return l;
    }

    const Layout &detalhe() const override
    {
        static const Layout l = junta(junta(Layout{
            {1, 1, Formato::Fixo, QStringLiteral("1")},
            {2, 19, Formato::Fixo, zeros(19)},
            {21, 1, Formato::Fixo, QStringLiteral("0")},
            {22, 3, Formato::Zeros, QStringLiteral("carteira")},
            {25, 5, Formato::Zeros, QStringLiteral("agencia")},
            {30, 7, Formato::Zeros, QStringLiteral("contaSemDigito")},
            {37, 1, Formato::Esquerda, QStringLiteral("dvConta")},
            {38, 25, Formato::Brancos, {}},
            {63, 3, Formato::Fixo, QStringLiteral("237")},
            {66, 5, Formato::Fixo, zeros(5)},
            {71, 11, Formato::Zeros, QStringLiteral("nossoNum11")},
            {82, 1, Formato::Esquerda, QStringLiteral("nossoNumDv")},
            {83, 10, Formato::Fixo, zeros(10)},
            {93, 1, Formato::Fixo, QStringLiteral("2")},
            {94, 1, Formato::Fixo, QStringLiteral("S")},
            {95, 10, Formato::Brancos, {}},
            {105, 1, Formato::Fixo, QStringLiteral("R")},
            {106, 1, Formato::Fixo, QStringLiteral("0")},
            {107, 2, Formato::Brancos, {}},
            {109, 2, Formato::Fixo, QStringLiteral("01")},
            {111, 10, Formato::ZerosCorta, QStringLiteral("documento")},
            {121, 6, Formato::Data, QStringLiteral("vencimento")},
            {127, 13, Formato::Valor, QStringLiteral("valor")},
            {140, 8, Formato::Fixo, zeros(8)},
            {148, 2, Formato::Fixo, QStringLiteral("01")},
            {150, 1, Formato::Fixo, QStringLiteral("N")},
            {151, 6, Formato::Data, QStringLiteral("emissao")},
            {157, 4, Formato::Fixo, zeros(4)},
            {161, 13, Formato::Valor, QStringLiteral("juros")},
            {174, 45, Formato::Fixo, zeros(45)},
        }, pagadorDetalhe()), {
            {315, 12, Formato::Brancos, {}},
            {327, 5, Formato::Esquerda, QStringLiteral("cep5")},
            {332, 3, Formato::Esquerda, QStringLiteral("cep3")},
            {335, 60, Formato::Brancos, {}},
            {395, 6, Formato::Zeros, QStringLiteral("registro")},
        });
        return l;
    }

    Valores valoresHeader(const DadosRemessa &d) const override { return valoresEmpresa(d); }

    Valores valoresDetalhe(const DadosRemessa &d, const TituloRemessa &t, QString &recusa) const override
    {
        Valores v = valoresTitulo(d, t, recusa);
        // The account's last character is its own check digit, which the bank
        // takes from DV_CONTA.
        const QString conta = d.conta.conta.trimmed();
        v.insert(QStringLiteral("contaSemDigito"), conta.left(conta.size() - 1).right(7));
        v.insert(QStringLiteral("dvConta"), d.conta.dvConta.trimmed().left(1));
        // The eleven digits after the portfolio, whatever the portfolio's width.
        const QString nosso = nossoNumeroSemDigito(t.nossoNum);
        const QString dv = digitoNossoNumero(t.nossoNum);
        if (nosso.size() < 11 || dv.size() != 1)
            recusa = QStringLiteral("nosso número fora do padrão do banco");
        v.insert(QStringLiteral("nossoNum11"), nosso.right(11));
        v.insert(QStringLiteral("nossoNumDv"), dv.left(1));
        v.insert(QStringLiteral("juros"), qMax(0.0, d.empresa.moraDiaria));
        const QString cep = PreparaSefip(t.pagador.cep);
        v.insert(QStringLiteral("cep5"), cep.left(5));
        v.insert(QStringLiteral("cep3"), cep.mid(5, 3));
        return v;
    }

    QString nomeArquivo(const DadosRemessa &d, const QDateTime &agora) const override { return nomeCB(d, agora); }
};

} // namespace

const LayoutRemessa &bradesco()
{
    static const Bradesco l;
    return l;
}

} // namespace kx::cash::remessa
