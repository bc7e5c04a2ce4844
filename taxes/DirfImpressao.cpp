#include "taxes/DirfImpressao.h"

#include "common/Money.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

#include <QSet>

namespace kx::taxes::dirf {

void preparaComprovantes(kx::print::TextPrintJob &job, int vias)
{
    job.setLinesPerPage(66);
    job.setColumns(96);
    job.setLinesPerInch(6);
    job.setCharsPerInch(12);
    job.setFoldAccents(true);
    job.setCopies(vias);
    job.open();
}

ImpressaoComprovantes::ImpressaoComprovantes(Database *db, Transaction *tr, kx::print::TextPrintJob &job,
                                             const OpcoesComprovantes &opcoes)
    : m_db(db)
    , m_tr(tr)
    , m_job(job)
    , m_opcoes(opcoes)
    , m_valores(db, tr, {opcoes.ano, opcoes.beneficiario, 0})
{
}

const FontePagadora &ImpressaoComprovantes::fonte(int codEmp)
{
    const auto achada = m_fontes.constFind(codEmp);
    if (achada != m_fontes.constEnd())
        return *achada;
    FontePagadora f;
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("SELECT CPF_CNPJ, TELEFONES, RAZAO_SOCIAL, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, "
                            "ESTADO FROM O_EMPRESA WHERE COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.open();
    if (!q.eof())
        f = {q.asString(QStringLiteral("CPF_CNPJ")),    q.asString(QStringLiteral("TELEFONES")),
             q.asString(QStringLiteral("RAZAO_SOCIAL")), q.asString(QStringLiteral("ENDERECO")),
             q.asString(QStringLiteral("NUMERO")),       q.asString(QStringLiteral("COMPLEMENTO")),
             q.asString(QStringLiteral("BAIRRO")),       q.asString(QStringLiteral("CIDADE")),
             q.asString(QStringLiteral("ESTADO"))};
    return *m_fontes.insert(codEmp, f);
}

void ImpressaoComprovantes::imprimeUm(const Registro &r, const CaixasComprovante &caixas,
                                      const QString &descricao0407)
{
    DadosComprovante d;
    d.ano = m_opcoes.ano.texto;
    d.fonte = fonte(r.codEmp);
    d.cpf = r.cpf;
    d.nome = r.empregado;
    d.rendimento = m_opcoes.rendimento;
    d.caixas = caixas;
    d.descricao0407 = descricao0407;
    d.complementares = m_opcoes.complementares;
    d.responsavel = m_opcoes.responsavel;
    d.emissao = m_opcoes.emissao;

    if (m_impressos > 0)
        m_job.newPage();
    imprimeComprovante(m_job, 1, d);
    m_impressos += 1;
    // The first (copies − 1) statements are cut from the copies below them.
    if (m_opcoes.vias > m_impressos)
        m_job.print(LinhaAssinatura + 4, 1, linhaCorte());
}

void ImpressaoComprovantes::imprime(const Registro &r, const CaixasComprovante &caixas,
                                    const QString &descricao0407)
{
    imprimeUm(r, caixas, descricao0407);
}

bool ImpressaoComprovantes::passaFiltro(const CaixasComprovante &caixas) const
{
    switch (m_opcoes.beneficiario) {
    case Inclusao::ComIrrf:
        return caixas[size_t(Alvo::Caixa03_05)].trimmed() != QLatin1String("0,00");
    case Inclusao::Todos: {
        double rendimento = 0;
        TryStrToFloat(TiraPontos(caixas[size_t(Alvo::Caixa03_01)].trimmed()), rendimento);
        return kx::Money::of(rendimento).cents() / 100 >= RendimentoMinimoComprovante;
    }
    default:
        return true;
    }
}

void ImpressaoComprovantes::imprimeLista(const QList<Registro> &lista)
{
    QSet<int> empresas;
    for (const Registro &r : lista)
        if (!empresas.contains(r.codEmp)) {
            empresas.insert(r.codEmp);
            m_valores.preCarrega(r.codEmp);
        }
    const int total = int(lista.size());
    int feitos = 0;
    if (progresso)
        progresso(0);
    for (const Registro &r : lista) {
        feitos += 1;
        if (progresso)
            progresso(feitos * 100 / total);
        const Valores v = m_valores.comprovante(r.codEmp, r.mat);
        CaixasComprovante caixas;
        for (int i = 0; i < NumCaixas; ++i)
            caixas[size_t(i)] = textoCaixa(v[Alvo(i)].total());
        const QString descricao = textoOutros(v);
        if (calculado)
            calculado(caixas, descricao);
        if (passaFiltro(caixas))
            imprimeUm(r, caixas, descricao);
    }
    m_valores.esquece();
}

void ImpressaoComprovantes::imprimeEmpresas(const QList<EmpresaDirf> &empresas)
{
    for (const EmpresaDirf &empresa : empresas) {
        if (empresa.filial())
            continue;
        imprimeLista(leRegistros(m_db, m_tr, grupoDoDeclarante(empresa, m_opcoes.rendimento, m_opcoes.ano)));
    }
}

} // namespace kx::taxes::dirf
