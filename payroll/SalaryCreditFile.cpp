#include "payroll/SalaryCreditFile.h"

#include "common/TextRoutines.h"

#include <cmath>

namespace kx::payroll::folha {

using kx::arquivo::Formato;
using kx::arquivo::Layout;
using kx::arquivo::Valores;
using namespace kx::payroll::recibo;

namespace {

QString dataAmd(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString sequencia(int n)
{
    return QString::number(n);
}

// Why a detail's value does not fit, as the message names it.
QString motivo(const QString &campo)
{
    if (campo == QLatin1String("mat"))
        return QStringLiteral("matrícula com mais de 9 dígitos");
    if (campo == QLatin1String("conta"))
        return QStringLiteral("conta bancária com mais de 11 dígitos");
    if (campo == QLatin1String("cpf"))
        return QStringLiteral("CPF com mais de 11 dígitos");
    if (campo == QLatin1String("liquido"))
        return QStringLiteral("líquido acima de 999.999.999,99");
    return QStringLiteral("campo %1 não cabe no registro").arg(campo);
}

} // namespace

const Layout &ArquivoCredito::header()
{
    static const Layout l = {
        {1, 1, Formato::Fixo, QStringLiteral("1")},
        {2, 5, Formato::Esquerda, QStringLiteral("codEmp")},
        {7, 30, Formato::Esquerda, QStringLiteral("razaoSocial")},
        {37, 14, Formato::Texto, QStringLiteral("cnpj")},
        {51, 11, Formato::Texto, QStringLiteral("conta")},
        {62, 8, Formato::DataAmd, QStringLiteral("geracao")},
        {70, 1, Formato::Esquerda, QStringLiteral("tipoRemessa")},
        {71, 3, Formato::Fixo, QStringLiteral("FP2")},
        {74, 6, Formato::Texto, QStringLiteral("periodo")},
        {80, 8, Formato::Esquerda, QStringLiteral("credito")},
        {88, 87, Formato::Brancos, {}},
        {175, 6, Formato::Fixo, QStringLiteral("000001")},
    };
    return l;
}

const Layout &ArquivoCredito::detalhe()
{
    static const Layout l = {
        {1, 1, Formato::Fixo, QStringLiteral("2")},
        {2, 9, Formato::Zeros, QStringLiteral("mat")},
        {11, 30, Formato::Esquerda, QStringLiteral("nome")},
        {41, 1, Formato::Esquerda, QStringLiteral("formaPagamento")},
        {42, 4, Formato::Fixo, QStringLiteral("0000")},
        {46, 11, Formato::Zeros, QStringLiteral("conta")},
        {57, 3, Formato::Brancos, {}},
        {60, 11, Formato::Digitos, QStringLiteral("cpf")},
        {71, 11, Formato::Zeros, QStringLiteral("liquido")},
        {82, 1, Formato::Esquerda, QStringLiteral("documento")},
        {83, 15, Formato::Esquerda, QStringLiteral("numero")},
        {98, 10, Formato::Esquerda, QStringLiteral("emissor")},
        {108, 2, Formato::Esquerda, QStringLiteral("uf")},
        {110, 8, Formato::Esquerda, QStringLiteral("emissao")},
        {118, 57, Formato::Brancos, {}},
        {175, 6, Formato::Zeros, QStringLiteral("sequencia")},
    };
    return l;
}

const Layout &ArquivoCredito::trailer()
{
    static const Layout l = {
        {1, 1, Formato::Fixo, QStringLiteral("9")},
        {2, 6, Formato::Brancos, {}},
        {8, 17, Formato::Zeros, QStringLiteral("total")},
        {25, 150, Formato::Brancos, {}},
        {175, 6, Formato::Zeros, QStringLiteral("sequencia")},
    };
    return l;
}

ArquivoCredito::ArquivoCredito(const DadosCredito &dados, const recibo::TabelaItens &itens)
    : m_d(dados)
    , m_itens(itens)
{
}

void ArquivoCredito::passe(const QList<PessoaFolha> &pessoas)
{
    const QStringList mensal = {QStringLiteral("M")};
    const bool cartao = m_d.formaPagamento == QLatin1String("7");
    for (const PessoaFolha &p : pessoas) {
        const double liquido = liquidoDaPessoa(p, m_itens, mensal);
        const qint64 centavos = std::llround(liquido * 100);
        if (centavos <= 0)
            continue;
        const QString pessoa = p.mat.trimmed() + QStringLiteral(" - ") + p.empregado.trimmed();
        const QString quem = pessoa + QStringLiteral(": ");
        const QString conta = cartao ? QString() : SoNumeros(p.conta);
        if (!cartao && conta.isEmpty()) {
            m_semConta << pessoa;
            continue;
        }
        Valores v;
        v.insert(QStringLiteral("mat"), p.mat.trimmed());
        v.insert(QStringLiteral("nome"), p.empregado.trimmed());
        v.insert(QStringLiteral("formaPagamento"), m_d.formaPagamento);
        v.insert(QStringLiteral("conta"), conta);
        v.insert(QStringLiteral("cpf"), p.cpf.trimmed());
        v.insert(QStringLiteral("liquido"), QString::number(centavos));
        QString documento, numero, emissor, uf;
        QDate emissao;
        if (!p.ci.trimmed().isEmpty()) {
            documento = QStringLiteral("1");
            numero = p.ci.trimmed();
            emissor = p.ciEmissor.trimmed();
            uf = p.ciUf.trimmed();
            emissao = p.ciEmissao;
        } else if (!p.nctps.trimmed().isEmpty()) {
            documento = QStringLiteral("2");
            numero = StrZero(PreparaSefip(p.nctps.trimmed()), 9) + QLatin1Char('-')
                     + Right(StrZero(PreparaSefip(p.sctps.trimmed()), 5), 5);
            emissor = QStringLiteral("MTPS");
            uf = p.ectps.trimmed();
            emissao = p.dctps;
        }
        v.insert(QStringLiteral("documento"), documento);
        v.insert(QStringLiteral("numero"), numero);
        v.insert(QStringLiteral("emissor"), emissor);
        v.insert(QStringLiteral("uf"), uf);
        v.insert(QStringLiteral("emissao"), dataAmd(emissao));
        v.insert(QStringLiteral("sequencia"), sequencia(int(m_detalhes.size()) + 2));
        const kx::arquivo::Registro r = kx::arquivo::monta(detalhe(), v, Tamanho);
        if (!r.cabe()) {
            for (const QString &campo : r.naoCabem)
                m_problemas << quem + motivo(campo);
            continue;
        }
        m_detalhes << r.texto;
        m_total += centavos;
    }
}

QStringList ArquivoCredito::registros() const
{
    if (!m_problemas.isEmpty())
        return {};
    Valores h;
    h.insert(QStringLiteral("codEmp"), m_d.codEmp.trimmed());
    h.insert(QStringLiteral("razaoSocial"), m_d.razaoSocial.trimmed());
    h.insert(QStringLiteral("cnpj"), m_d.cnpj.trimmed());
    h.insert(QStringLiteral("conta"), m_d.conta.trimmed());
    h.insert(QStringLiteral("geracao"), m_d.geracao);
    h.insert(QStringLiteral("tipoRemessa"), m_d.tipoRemessa);
    h.insert(QStringLiteral("periodo"), m_d.cp);
    h.insert(QStringLiteral("credito"), dataAmd(m_d.credito));
    Valores t;
    t.insert(QStringLiteral("total"), QString::number(m_total));
    t.insert(QStringLiteral("sequencia"), sequencia(int(m_detalhes.size()) + 2));
    return QStringList{kx::arquivo::monta(header(), h, Tamanho).texto} + m_detalhes
           + QStringList{kx::arquivo::monta(trailer(), t, Tamanho).texto};
}

QStringList geraCredito(const ExecucaoPassos &run, ArquivoCredito &arquivo)
{
    run.percorre(QStringLiteral("E"),
                 [&arquivo](const PassoLiquido &, const QList<PessoaFolha> &pessoas) { arquivo.passe(pessoas); });
    return arquivo.registros();
}

} // namespace kx::payroll::folha
