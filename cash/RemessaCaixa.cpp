#include "cash/Remessa.h"

#include "common/TextRoutines.h"

namespace kx::cash::remessa {

using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;

namespace {

class Caixa : public LayoutRemessa
{
public:
    QString banco() const override { return QStringLiteral("104"); }

    const Layout &header() const override
    {
        static const Layout l = junta(inicioHeader(true), {
            {27, 4, Formato::Zeros, QStringLiteral("agencia4")},
            {31, 6, Formato::Zeros, QStringLiteral("cedente6")},
            {37, 10, Formato::Brancos, {}},
            {47, 30, Formato::Esquerda, QStringLiteral("empresaRazao")},
            {77, 3, Formato::Fixo, QStringLiteral("104")},
            {80, 15, Formato::Fixo, QStringLiteral("C ECON FEDERAL ")},
            {95, 6, Formato::Data, QStringLiteral("hoje")},
            {101, 289, Formato::Brancos, {}},
            {390, 5, Formato::Zeros, QStringLiteral("sequencia")},
            {395, 6, Formato::Zeros, QStringLiteral("registro")},
        });
        return l;
    }

    const Layout &detalhe() const override
    {
        static const Layout l = junta(junta(Layout{
            {1, 1, Formato::Fixo, QStringLiteral("1")},
            {2, 2, Formato::Esquerda, QStringLiteral("empresaTipo")},
            {4, 14, Formato::Direita, QStringLiteral("empresaDoc")},
            {18, 4, Formato::Zeros, QStringLiteral("agencia4")},
            {22, 6, Formato::Zeros, QStringLiteral("cedente6")},
            {28, 1, Formato::Fixo, QStringLiteral("2")},
            {29, 1, Formato::Fixo, QStringLiteral("0")},
            {30, 2, Formato::Fixo, QStringLiteral("00")},
            {32, 25, Formato::ZerosCorta, QStringLiteral("documento")},
            {57, 2, Formato::Fixo, QStringLiteral("14")},
            {59, 15, Formato::Zeros, QStringLiteral("nossoNum15")},
            {74, 3, Formato::Brancos, {}},
            {77, 30, Formato::Esquerda, QStringLiteral("obsrec")},
            {107, 2, Formato::Fixo, QStringLiteral("01")},
            {109, 2, Formato::Fixo, QStringLiteral("01")},
            {111, 10, Formato::ZerosCorta, QStringLiteral("documento")},
            {121, 6, Formato::Data, QStringLiteral("vencimento")},
            {127, 13, Formato::Valor, QStringLiteral("valor")},
            {140, 3, Formato::Fixo, QStringLiteral("104")},
            {143, 5, Formato::Fixo, zeros(5)},
            {148, 2, Formato::Fixo, QStringLiteral("01")},
            {150, 1, Formato::Fixo, QStringLiteral("N")},
            {151, 6, Formato::Data, QStringLiteral("emissao")},
            {157, 2, Formato::Fixo, QStringLiteral("02")},
            {159, 2, Formato::Fixo, QStringLiteral("00")},
            {161, 13, Formato::Fixo, QStringLiteral("0000000000033")},
            {174, 45, Formato::Fixo, zeros(45)},
        }, pagadorDetalhe()), {
            {315, 12, Formato::Texto, QStringLiteral("pagadorBairro")},
            {327, 8, Formato::Texto, QStringLiteral("pagadorCep")},
            {335, 15, Formato::Texto, QStringLiteral("pagadorCidade")},
            {350, 2, Formato::Texto, QStringLiteral("pagadorEstado")},
            {352, 16, Formato::Fixo, zeros(16)},
            {368, 22, Formato::Brancos, {}},
            {390, 2, Formato::Fixo, QStringLiteral("00")},
            {392, 2, Formato::Fixo, QStringLiteral("99")},
            {394, 1, Formato::Fixo, QStringLiteral("1")},
            {395, 6, Formato::Zeros, QStringLiteral("registro")},
        });
        return l;
    }

    static void comuns(const DadosRemessa &d, Valores &v)
    {
        v.insert(QStringLiteral("agencia4"), d.conta.agencia.trimmed().left(4));
        v.insert(QStringLiteral("cedente6"), d.conta.cedente.trimmed().left(6));
    }

    Valores valoresHeader(const DadosRemessa &d) const override
    {
        Valores v = valoresEmpresa(d);
        comuns(d, v);
        v.insert(QStringLiteral("literalRemessa"), d.teste ? QStringLiteral("REM.TST") : QStringLiteral("REMESSA"));
        return v;
    }

    Valores valoresDetalhe(const DadosRemessa &d, const TituloRemessa &t, QString &recusa) const override
    {
        Valores v = valoresTitulo(d, t, recusa);
        comuns(d, v);
        const QString nosso = nossoNumeroSemDigito(t.nossoNum);
        // The file registers "14" and the fifteen digits after it: a slip
        // printed with another start would not be the title registered.
        if (nosso.size() != 17 || !nosso.startsWith(QLatin1String("14")))
            recusa = QStringLiteral("nosso número fora do padrão do banco");
        v.insert(QStringLiteral("nossoNum15"), nosso.mid(2, 15));
        return v;
    }

    QString nomeArquivo(const DadosRemessa &d, const QDateTime &agora) const override
    {
        return QStringLiteral("E") + agora.toString(QStringLiteral("dd")) + StrZero(QString::number(d.sequencia), 6)
               + QStringLiteral(".REM");
    }

    QString pasta() const override { return QStringLiteral("C:\\CAIXA\\Cobranca\\REMESSA"); }
};

} // namespace

const LayoutRemessa &caixa()
{
    static const Caixa l;
    return l;
}

} // namespace kx::cash::remessa
