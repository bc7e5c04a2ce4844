#include "fiscal/DeclaracaoConjunta.h"

#include "common/DateRoutines.h"
#include "common/QuebraPalavras.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace kx::fiscal {

namespace {

constexpr int Linhas = 88;
constexpr int Colunas = 96;
constexpr int Margem = 6;                 // blanks before every line
constexpr int Largura = Colunas - 2 * Margem;

QString texto(Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna)).trimmed();
}

QString texto(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

// "Rua X, 10 - Sala 2 - Centro - Vitória/ES - CEP 29000-000": the parts given.
QString enderecoPorExtenso(const Endereco &e)
{
    QString rua = e.logradouro;
    if (!e.numero.isEmpty())
        rua += QStringLiteral(", ") + e.numero;
    QStringList partes;
    for (const QString &p : {rua, e.complemento, e.bairro})
        if (!p.trimmed().isEmpty())
            partes << p.trimmed();
    QString cidade = e.cidade;
    if (!e.estado.isEmpty())
        cidade += (cidade.isEmpty() ? QString() : QStringLiteral("/")) + e.estado;
    if (!cidade.isEmpty())
        partes << cidade;
    if (!e.cep.trimmed().isEmpty() && e.cep.trimmed() != QLatin1String("-"))
        partes << QStringLiteral("CEP ") + e.cep.trimmed();
    return partes.join(QStringLiteral(" - "));
}

// Writes the page's lines from the line given, each preceded by the margin.
class Pagina
{
public:
    Pagina(kx::print::TextPrintJob &job, int linha)
        : m_job(job), m_linha(linha)
    {
    }
    void linha(const QString &t = {})
    {
        // Many signing partners go on to another page of the same copy.
        if (m_linha > Linhas - 3) {
            m_job.newPage();
            m_linha = 4;
        }
        if (!t.isEmpty())
            m_job.print(m_linha, Margem + 1, t);
        ++m_linha;
    }
    // Justified except its last line.
    void paragrafo(const QString &t)
    {
        const QStringList linhas = QuebraPalavras(t, Largura);
        for (int i = 0; i < linhas.size(); ++i)
            linha(i + 1 < linhas.size() ? JustificaTexto(linhas.at(i), Largura) : linhas.at(i));
        linha();
    }
    void centro(const QString &t) { linha(Centraliza(t, Largura)); }

private:
    kx::print::TextPrintJob &m_job;
    int m_linha;
};

void assinatura(Pagina &p, const QStringList &linhas)
{
    p.linha();
    p.linha();
    p.linha(QString(50, QLatin1Char('_')));
    for (const QString &l : linhas)
        if (!l.trimmed().isEmpty())
            p.linha(l);
}

} // namespace

QString semSocioQueAssina()
{
    return QStringLiteral("Não foi encontrado sócio que assina pela empresa, cadastre o sócio no cadastro de empresas "
                          "e depois retorne.");
}

DadosDeclaracao dadosDeclaracao(TDM &dm, int empresa, const QDate &data)
{
    DadosDeclaracao d;
    d.data = data;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, "
                            "CIDADE, ESTADO, CEP, TELEFONES from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), empresa);
    q.open();
    if (!q.eof()) {
        d.razaoSocial = texto(q, "RAZAO_SOCIAL");
        d.cnpj = texto(q, "CPF_CNPJ");
        d.inscricaoEstadual = texto(q, "INSCRICAO_ESTADUAL");
        d.endereco = {texto(q, "ENDERECO"), texto(q, "NUMERO"), texto(q, "COMPLEMENTO"), texto(q, "BAIRRO"),
                      texto(q, "CIDADE"), texto(q, "ESTADO"), texto(q, "CEP"), texto(q, "TELEFONES")};
    }
    Query s(dm.DB_Main, dm.Tran_Main);
    s.setSql(QStringLiteral("select NOME_SOCIO, CPF, CI from O_SOCIOS where COD_EMP = :emp and ASSINA = 'S' "
                            "order by COD_SOCIO"));
    s.setParam(QStringLiteral("emp"), empresa);
    for (s.open(); !s.eof(); s.next())
        d.socios.push_back({texto(s, "NOME_SOCIO"), texto(s, "CPF"), texto(s, "CI")});
    Dataset *v = dm.OS_Variavel;
    if (v->isOpen() && v->hasCurrentRow()) {
        d.escritorio = texto(v, "RAZAO_SOCIAL");
        d.cnpjEscritorio = texto(v, "CPF_CNPJ");
        d.responsavelEscritorio = texto(v, "CONTADOR");
        d.enderecoEscritorio = {texto(v, "ENDERECO"), texto(v, "NUMERO"), texto(v, "COMPLEMENTO"), texto(v, "BAIRRO"),
                                texto(v, "CIDADE"), texto(v, "ESTADO"), texto(v, "CEP"), texto(v, "TELEFONES")};
    }
    return d;
}

void escreveDeclaracaoConjunta(kx::print::TextPrintJob &job, const DadosDeclaracao &d)
{
    job.setLinesPerPage(Linhas);
    job.setColumns(Colunas);
    job.setLinesPerInch(8);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("Declaração Conjunta"));
    job.open();
    for (int via = 1; via <= ViasDeclaracao; ++via) {
        if (via > 1)
            job.newPage();
        Pagina p(job, 4);
        p.centro(QStringLiteral("D E C L A R A Ç Ã O   C O N J U N T A"));
        p.centro(QStringLiteral("(Uso de Sistema Eletrônico de Processamento de Dados)"));
        p.linha();
        p.linha();
        p.paragrafo(QStringLiteral("%1, inscrita no CNPJ sob o número %2 e na Inscrição Estadual sob o número %3, "
                                   "estabelecida em %4, telefone(s) %5, neste ato representada por seu(s) sócio(s) "
                                   "abaixo qualificado(s), e %6, inscrita no CNPJ sob o número %7, estabelecida em %8, "
                                   "que mantém e opera o sistema de processamento de dados com que são emitidos os "
                                   "livros e documentos fiscais da empresa, DECLARAM, para os fins da legislação "
                                   "tributária, que o sistema utilizado não possui mecanismos de controle paralelos, "
                                   "nem permite a alteração dos registros já escriturados sem que fique registro "
                                   "da alteração.")
                        .arg(d.razaoSocial, d.cnpj, d.inscricaoEstadual, enderecoPorExtenso(d.endereco),
                             d.endereco.telefones, d.escritorio, d.cnpjEscritorio,
                             enderecoPorExtenso(d.enderecoEscritorio)));
        p.paragrafo(QStringLiteral("Declaram ainda estar cientes de que a falsidade desta declaração sujeita os "
                                   "declarantes às penalidades previstas na legislação."));
        p.linha(QStringLiteral("Sócio(s) que assina(m) pela empresa:"));
        p.linha();
        for (const SocioDeclarante &s : d.socios) {
            p.linha(QStringLiteral("Nome: ") + s.nome);
            p.linha(QStringLiteral("CPF: ") + s.cpf + QStringLiteral("   Identidade: ") + s.identidade);
            p.linha(QStringLiteral("Endereço: ") + enderecoPorExtenso(d.endereco).left(Largura - 10));
            p.linha(QStringLiteral("Telefone(s): ") + d.endereco.telefones);
            p.linha();
        }
        p.linha();
        p.linha(AlinhaDir(d.endereco.cidade + QStringLiteral(", ") + DataPorExtenso(d.data) + QLatin1Char('.'), Largura));
        for (const SocioDeclarante &s : d.socios)
            assinatura(p, {s.nome, QStringLiteral("CPF: ") + s.cpf, d.razaoSocial});
        assinatura(p, {d.responsavelEscritorio, d.escritorio, QStringLiteral("CNPJ: ") + d.cnpjEscritorio});
        job.print(Linhas - 1, Margem + 1, QStringLiteral("%1ª via").arg(via));
    }
}

void imprimeDeclaracaoConjunta(QWidget *parent)
{
    Dataset *emp = DM->OS_Empresas;
    const int empresa = emp->isOpen() && emp->hasCurrentRow() ? emp->field(QStringLiteral("COD_EMP"))->asInteger() : 0;
    const DadosDeclaracao d = dadosDeclaracao(*DM, empresa, kx::clock::today());
    if (d.socios.empty()) {
        dialogs().message(MessageKind::Warning, semSocioQueAssina());
        return;
    }
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setMode(kx::print::isEpsonPrinter(kx::print::defaultPrinterName()) ? kx::print::PrinterMode::EpsonText
                                                                                : kx::print::PrinterMode::Graphic);
        job.setPreview(true);
        escreveDeclaracaoConjunta(job, d);
        job.close();
        const QString arquivo = kx::sys::programFile(QStringLiteral("DeclaracaoConjunta.pdf"));
        job.savePdf(arquivo);
        QVariantMap valores;
        valores.insert(QStringLiteral("para"), emp->isOpen() && emp->hasCurrentRow()
                                                   ? emp->field(QStringLiteral("EMAIL"))->asString().trimmed()
                                                   : QString());
        valores.insert(QStringLiteral("anexos"), QStringList{arquivo});
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), parent, 0, valores);
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

} // namespace kx::fiscal
