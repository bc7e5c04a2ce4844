#include "cash/Remessa.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace kx::cash {

using kx::arquivo::Campo;
using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;

const LayoutRemessa *layoutRemessa(const QString &codBanco)
{
    const QString banco = codBanco.trimmed();
    for (const LayoutRemessa *l : {&remessa::banestes(), &remessa::bradesco(), &remessa::caixa()})
        if (l->banco() == banco)
            return l;
    return nullptr;
}

const Layout &trailerRemessa()
{
    static const Layout layout{{1, 1, Formato::Fixo, QStringLiteral("9")},
                               {2, 393, Formato::Brancos, {}},
                               {395, 6, Formato::Zeros, QStringLiteral("registro")}};
    return layout;
}

namespace remessa {

bool documentoPagador(const QString &cpfCnpj, bool &cpf, QString &digitos14)
{
    const QString digitos = SoNumeros(cpfCnpj);
    if (digitos.size() != 11 && digitos.size() != 14)
        return false;
    cpf = digitos.size() == 11;
    digitos14 = StrZero(digitos, 14);
    return true;
}

QString endereco(const PagadorRemessa &p)
{
    QString text = PreparaSefip(p.endereco);
    if (!p.numero.trimmed().isEmpty())
        text += QStringLiteral(", ") + p.numero;
    return text;
}

Layout inicioHeader(bool literalVaria)
{
    return {{1, 1, Formato::Fixo, QStringLiteral("0")},
            {2, 1, Formato::Fixo, QStringLiteral("1")},
            literalVaria ? Campo{3, 7, Formato::Esquerda, QStringLiteral("literalRemessa")}
                         : Campo{3, 7, Formato::Fixo, QStringLiteral("REMESSA")},
            {10, 2, Formato::Fixo, QStringLiteral("01")},
            {12, 15, Formato::Fixo, QStringLiteral("COBRANCA       ")}};
}

Layout junta(Layout inicio, std::initializer_list<Campo> resto)
{
    inicio.insert(inicio.end(), resto);
    return inicio;
}

Layout junta(Layout inicio, const Layout &resto)
{
    inicio.insert(inicio.end(), resto.begin(), resto.end());
    return inicio;
}

const Layout &pagadorDetalhe()
{
    static const Layout l{{219, 2, Formato::Esquerda, QStringLiteral("pagadorTipo")},
                          {221, 14, Formato::Zeros, QStringLiteral("pagadorDoc")},
                          {235, 40, Formato::Texto, QStringLiteral("pagadorRazao")},
                          {275, 40, Formato::Esquerda, QStringLiteral("pagadorEndereco")}};
    return l;
}

QString nossoNumeroSemDigito(const QString &nossoNum)
{
    return nossoNum.trimmed().section(QLatin1Char('-'), 0, 0);
}

QString digitoNossoNumero(const QString &nossoNum)
{
    const QString n = nossoNum.trimmed();
    return n.contains(QLatin1Char('-')) ? n.section(QLatin1Char('-'), 1) : QString();
}

Valores valoresEmpresa(const DadosRemessa &d)
{
    const QString doc = SoNumeros(d.empresa.cpfCnpj);
    return {
        {QStringLiteral("hoje"), d.hoje},
        {QStringLiteral("sequencia"), QString::number(d.sequencia)},
        {QStringLiteral("empresaRazao"), d.empresa.razaoSocial},
        {QStringLiteral("empresaTipo"), doc.size() == 11 ? QStringLiteral("01") : QStringLiteral("02")},
        {QStringLiteral("empresaDoc"), doc},
        {QStringLiteral("conta"), d.conta.conta.trimmed()},
        {QStringLiteral("agencia"), d.conta.agencia.trimmed()},
        {QStringLiteral("carteira"), d.conta.carteira.trimmed()},
        {QStringLiteral("cedente"), d.conta.cedente.trimmed()},
        {QStringLiteral("codigoEmpresa"), d.conta.codigoEmpresa.trimmed()},
        {QStringLiteral("multa"), d.empresa.multa},
        {QStringLiteral("moraDiaria"), d.empresa.moraDiaria},
        {QStringLiteral("mensagem"), PreparaSefip(d.empresa.coment1 + QLatin1Char(' ') + d.empresa.coment2)},
    };
}

Valores valoresTitulo(const DadosRemessa &d, const TituloRemessa &t, QString &recusa)
{
    Valores v = valoresEmpresa(d);
    bool cpf = false;
    QString doc;
    if (!documentoPagador(t.pagador.cpfCnpj, cpf, doc))
        recusa = QStringLiteral("CPF/CNPJ do pagador inválido");
    const PagadorRemessa &p = t.pagador;
    v.insert({
        {QStringLiteral("nossoNum"), t.nossoNum.trimmed()},
        {QStringLiteral("documento"), PreparaSefip(t.numDocumento.trimmed())},
        {QStringLiteral("obsrec"), t.obsrec.trimmed()},
        {QStringLiteral("vencimento"), t.vencimento},
        {QStringLiteral("emissao"), t.emissao},
        {QStringLiteral("valor"), t.valor},
        {QStringLiteral("pagadorTipo1"), cpf ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("pagadorTipo"), cpf ? QStringLiteral("01") : QStringLiteral("02")},
        {QStringLiteral("pagadorDoc"), doc},
        {QStringLiteral("pagadorRazao"), p.razaoSocial},
        {QStringLiteral("pagadorEndereco"), endereco(p)},
        {QStringLiteral("pagadorBairro"), p.bairro},
        {QStringLiteral("pagadorCep"), p.cep},
        {QStringLiteral("pagadorCidade"), p.cidade},
        {QStringLiteral("pagadorEstado"), p.estado},
    });
    return v;
}

} // namespace remessa

namespace {

QString rotulo(const QString &campo)
{
    static const QHash<QString, QString> rotulos{
        {QStringLiteral("valor"), QStringLiteral("valor")},
        {QStringLiteral("multa"), QStringLiteral("multa")},
        {QStringLiteral("moraDiaria"), QStringLiteral("juros diários")},
        {QStringLiteral("nossoNum"), QStringLiteral("nosso número")},
        {QStringLiteral("empresaDoc"), QStringLiteral("CPF/CNPJ da empresa")},
        {QStringLiteral("conta"), QStringLiteral("conta")},
        {QStringLiteral("agencia"), QStringLiteral("agência")},
        {QStringLiteral("carteira"), QStringLiteral("carteira")},
        {QStringLiteral("cedente"), QStringLiteral("código do cedente")},
        {QStringLiteral("codigoEmpresa"), QStringLiteral("código da empresa no banco")},
        {QStringLiteral("sequencia"), QStringLiteral("número do arquivo")},
    };
    return rotulos.value(campo, campo);
}

QString descricao(const TituloRemessa &t)
{
    return QStringLiteral("Doc. %1, venc. %2, %3, %4")
        .arg(t.numDocumento.trimmed(), t.vencimento.toString(QStringLiteral("dd/MM/yyyy")),
             FormatFloat(QStringLiteral("###,###,###0.00"), t.valor), t.pagador.razaoSocial.trimmed());
}

QString naoCabe(const QStringList &campos)
{
    QStringList nomes;
    for (const QString &c : campos)
        nomes << rotulo(c);
    return QStringLiteral("não cabe no arquivo: ") + nomes.join(QStringLiteral(", "));
}

} // namespace

ArquivoRemessa montaRemessa(const LayoutRemessa &layout, const DadosRemessa &d, const QList<TituloRemessa> &titulos,
                            const std::function<void(int)> &progresso)
{
    ArquivoRemessa a;
    int registro = 1;
    Valores hv = layout.valoresHeader(d);
    hv.insert(QStringLiteral("registro"), QString::number(registro));
    const auto header = kx::arquivo::monta(layout.header(), hv, TamanhoRegistro);
    if (!header.cabe()) {
        a.recusaHeader = naoCabe(header.naoCabem);
        return a;
    }
    a.registros << header.texto;
    int processados = 0;
    for (const TituloRemessa &t : titulos) {
        if (progresso)
            progresso(int(qint64(++processados) * 100 / titulos.size()));
        if (t.marcado && !t.emAberto) {
            ++a.naoGerados;
            a.recusados << descricao(t) + QStringLiteral(": pago ou excluído em outra estação");
            continue;
        }
        if (!t.marcado || t.nossoNum.trimmed().isEmpty()) {
            ++a.naoGerados;
            if (t.marcado)
                a.recusados << descricao(t) + QStringLiteral(": sem nosso número");
            continue;
        }
        QString recusa;
        Valores v = layout.valoresDetalhe(d, t, recusa);
        v.insert(QStringLiteral("registro"), QString::number(registro + 1));
        const auto detalhe = kx::arquivo::monta(layout.detalhe(), v, TamanhoRegistro);
        if (recusa.isEmpty() && !detalhe.cabe())
            recusa = naoCabe(detalhe.naoCabem);
        // An our-number computed for another bank would register the slip
        // under a number this bank never issued.
        const QString barras = t.barras.trimmed();
        if (recusa.isEmpty() && !barras.isEmpty() && barras.left(3) != layout.banco())
            recusa = QStringLiteral("código do boleto calculado para o banco %1").arg(barras.left(3));
        if (!recusa.isEmpty()) {
            ++a.naoGerados;
            a.recusados << descricao(t) + QStringLiteral(": ") + recusa;
            continue;
        }
        ++registro;
        a.registros << detalhe.texto;
        ++a.gerados;
        a.total += t.valor;
    }
    const auto trailer =
        kx::arquivo::monta(trailerRemessa(), {{QStringLiteral("registro"), QString::number(++registro)}}, TamanhoRegistro);
    a.registros << trailer.texto;
    return a;
}

QVariant sequenciaAtual(Database *db, Transaction *tr)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select first 1 DC1 from O_VARIAVEL"));
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

bool tituloEmAberto(Database *db, Transaction *tr, qint64 idCpr, TituloRemessa &t)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select VALOR, VENCIMENTO from X_CPR where ID_CPR = :id and DATA_PAGAMENTO is null"));
    q.setParam(QStringLiteral("id"), idCpr);
    q.open();
    if (q.eof())
        return false;
    t.valor = q.value(0).toDouble();
    t.vencimento = q.value(1).toDate();
    return true;
}

bool tomaSequencia(Database *db, Transaction *tr, const QVariant &lida, int nova, QVariant &atual)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("update O_VARIAVEL set DC1 = :nova where DC1 is not distinct from :lida"));
    q.setParam(QStringLiteral("nova"), nova);
    q.setParam(QStringLiteral("lida"), lida.isNull() ? QVariant() : QVariant(lida.toInt()));
    try {
        q.exec();
    } catch (const DbError &e) {
        // Another desk holds the row while it takes its own number.
        // The failed statement undid itself; the rest of the transaction stays.
        if (!e.isLockConflict())
            throw;
        atual = sequenciaAtual(db, tr);
        return false;
    }
    if (q.rowsAffected() == 0) {
        atual = sequenciaAtual(db, tr);
        return false;
    }
    tr->commitRetaining();
    atual = nova;
    return true;
}

QString mensagemConclusao(const ArquivoRemessa &a)
{
    return QStringLiteral("Geração concluída!\r\n\r\nTotal de títulos gerados: %1\r\nTotal de títulos NÃO gerados: %2\r\n"
                          "Valor total dos títulos gerados: %3")
        .arg(a.gerados)
        .arg(a.naoGerados)
        .arg(FormatFloat(QStringLiteral("###,###0.00"), a.total));
}

} // namespace kx::cash
