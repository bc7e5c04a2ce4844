#include "bookkeeping/RepresentationLetter.h"

#include "common/TextRoutines.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

#include <QDir>

namespace kx::bookkeeping {

namespace {

const QString MarginLetter = QString(4, QLatin1Char(' '));
const QString IndentLetter = QString(36, QLatin1Char(' '));
const QString Continued = QString(5, QLatin1Char(' '));

// The fourteen declarations; a line beginning with a blank continues the item above.
const char *const Declarations[] = {
    "01 - O sistema contábil e de controles internos adotados pela entidade no período  são  de",
    " nossa responsabilidade, sendo adequados ao tipo de atividade e volume  de  transações",
    " que tem nossa entidade.",
    "02 - Confirmamos que todas as transações efetuadas no período pela  nossa  entidade  foram",
    " devidamente registradas na contabilidade de acordo com a legislação vigente.",
    "03 - A entidade tem cumprido todas as disposições de seus contratos que poderiam, em  caso",
    " de Descumprimento, ter um efeito relevante sobre as demonstrações contábeis.",
    "04 - Nossa administração cumpriu todas as normas e regulamentos  a  que  a  entidade  está",
    " sujeita e não houve qualquer comunicação referente à  inobservância  de exigências de",
    " autoridades regulamentadoras com respeito a aspectos financeiros.",
    "05 - Foram adequadamente contabilizados e divulgados nas demonstrações contábeis:",
    " (a) Transações e saldos com \"partes relacionadas\";",
    " (b) Prejuízos ou lucros decorrentes de compromissos de compra e venda;",
    " (c) Acordos para a recompra de ativos anteriormente vendidos;",
    " (d) Ativos dados em garantia.",
    "06 - Não temos planos ou intenções  que  possam  afetar  substancialmente  o  valor  ou  a",
    " classificação de ativos e passivos constantes das demonstrações contábeis.",
    "07 - Que todos os livros, registros contábeis, documentação comprobatória e todas as  atas",
    " das reuniões dos Acionistas (ou Sócios, Associados e Diretores),  foram  colocados  à",
    " sua disposição.",
    "08 - Não existem irregularidades pendentes envolvendo a administração  ou  empregados  que",
    " possam ter efeito significativo sobre as demonstrações contábeis.",
    "09 - A entidade não tem ônus ou gravames sobre os seus ativos que não  os  mencionados  na",
    " nota explicativa",
    "10 - As estimativas foram contabilizadas com base em dados  consistentes  confirmados  por",
    " nossos assessores jurídicos (ou outros assessores), quando necessário.",
    "11 - Não há quaisquer contingências fiscais, trabalhistas, previdenciárias,  comerciais  e",
    " legais que possam afetar a situação financeira e patrimonial da  entidade  e  influir",
    " significativamente na sua avaliação como empreendimento em continuidade.",
    "12 - Não é de nosso conhecimento qualquer evento subseqüente à  data  do  encerramento  do",
    " exercício até a presente  data,  que  possa  afetar  de  forma  relevante  a  posição",
    " patrimonial e financeira, bem como o resultado do período.",
    "13 - Não há nenhum fato conhecido que possa impedir a continuidade normal  das  atividades",
    " da entidade.",
    "14 - Resalvando que a responsabilidade do profissional comtabilista, fica restrita  apenas",
    " ao aspecto meramente tecnico, desde que reconhecidamente operou com elementos dados e",
    " comprovantes fornecidos pela  gerencia  da  firma  que  se  responsabiliza  pela  sua",
    " exatidão e veracidade, bem como pelos estoques considerados levantados pela  referida",
    " gerencia e sob sua total e exclusiva responsabilidade."};

} // namespace

void setUpLetterJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(66);
    job.setLinesPerInch(6);
    job.setColumns(96);
    job.setCharsPerInch(12);
}

int writeRepresentationLetter(kx::print::TextPrintJob &job, const LetterInput &in)
{
    kx::print::TextPageLayout layout(job);
    layout.setTopLine(2);
    layout.setFirstPage(in.page);
    auto put = [&](const QString &text) { layout.put(MarginLetter + text); };
    layout.setHeader([&](kx::print::TextPageLayout &) {
        if (in.digitalFile)
            layout.skip();
        else
            put(QString(66, QLatin1Char(' ')) + QStringLiteral("    Paginas/Folhas: ") + layout.pageNumber());
    });
    layout.start();
    put(QStringLiteral("À"));
    if (!in.auditor.trimmed().isEmpty())
        put(in.auditor);
    if (!in.auditorAddress.trimmed().isEmpty())
        put(in.auditorAddress);
    const QDate end = in.signature.periodEnd;
    put(IndentLetter + QStringLiteral("REFERENTE: Carta de  Responsabilidade da Administração"));
    put(IndentLetter + QStringLiteral("de ") + in.officeName);
    put(IndentLetter + QStringLiteral("referente às  Demonstrações  Contábeis  levantadas"));
    put(IndentLetter + QStringLiteral("em ") + end.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'));
    layout.skip();
    put(QStringLiteral("A presente refere-se aos exames procedidos por V. Sas. nas demonstrações contábeis de nossa"));
    put(QStringLiteral("entidade, correspondentes ao exercício (ou período - quando se tratar de menos de 12 meses)"));
    put(QStringLiteral("findo em ") + end.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
        + in.signature.finalMonthName.trimmed() + QStringLiteral(" de ") + end.toString(QStringLiteral("yyyy"))
        + QStringLiteral(" e está sendo emitida em atendimento às exigências das"));
    put(QStringLiteral("Normas de Auditoria Independente, aprovadas pelo Conselho Federal de Contabilidade."));
    put(QStringLiteral("Nesse sentido, estamos confirmando a V. Sas. as seguintes informações:"));
    for (const char *text : Declarations) {
        const QString t = QString::fromUtf8(text);
        put(t.startsWith(QLatin1Char(' ')) ? Continued + t.mid(1) : t);
    }
    layout.skip();
    put(QString(28, QLatin1Char(' ')) + QStringLiteral("Atenciosamente,"));
    SignatureInput signature = in.signature;
    signature.margin = MarginLetter;
    printSignature(layout, signature);
    return layout.page();
}

QString digitalBookFolder(const QString &programFolder, int company, int year)
{
    return QDir(programFolder).filePath(QStringLiteral("LDIGITAL/%1/%2")
                                            .arg(StrZero(QString::number(company), 5), QString::number(year)));
}

} // namespace kx::bookkeeping
