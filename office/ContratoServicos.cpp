#include "office/ContratoServicos.h"

#include "common/DateRoutines.h"
#include "common/Money.h"
#include "common/NumberFormat.h"
#include "common/NumberWords.h"
#include "platform/report/ArialFont.h"
#include "platform/report/MemoHeight.h"

namespace kx::office {

namespace {

using kx::report::arial;
using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

constexpr double mm(double v)
{
    return v * 96.0 / 25.4;
}

const double Esquerda = mm(18), Largura = mm(175);

// Only a to z are raised: accented letters keep their case.
QString maiusculas(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

QString enderecoContrato(const ParteContrato &p)
{
    auto t = [](const QString &s) { return s.trimmed(); };
    return t(p.endereco) + QStringLiteral(", ") + t(p.numero) + QStringLiteral(", ") + t(p.complemento)
           + QStringLiteral(", ") + t(p.bairro) + QStringLiteral(", ") + t(p.cidade) + QLatin1Char('/') + t(p.estado);
}

// The page flow: clauses one under the other, the heading above its text.
class Pagina
{
public:
    Pagina(ReportDocument &doc, double y)
        : m_doc(doc), m_y(y)
    {
        m_doc.newPage();
    }
    void titulo(const QString &t)
    {
        m_doc.text(Esquerda, m_y, t, arial(15, true));
        m_y += 20;
    }
    void texto(const QStringList &paragrafos, double recuo = 0)
    {
        const ReportFont f = arial(15);
        const double h = kx::report::memoHeight(paragrafos, f, Largura - recuo);
        m_doc.memo(QRectF(Esquerda + recuo, m_y, Largura - recuo, h), paragrafos, f, TextAlign::Justify);
        m_y += h;
    }
    void clausula(const QString &cabeca, const QStringList &paragrafos)
    {
        titulo(cabeca);
        texto(paragrafos);
        m_y += 14;
    }
    void espaco(double h) { m_y += h; }
    double y() const { return m_y; }
    void numero(int n)
    {
        m_doc.text(mm(105), mm(316), QStringLiteral("%1/3").arg(n), arial(13), TextAlign::Center);
    }

private:
    ReportDocument &m_doc;
    double m_y;
};

QString u(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

double ContratoServicos::honorarioProposto(double salarioMinimo, double abono, double percentual)
{
    const double sm = RoundHalfEven(salarioMinimo, 0), ab = RoundHalfEven(abono, 0), pc = RoundHalfEven(percentual, 0);
    return (kx::Money::of(sm) * pc / 100 + kx::Money::of(ab) * pc / 100).centavos();
}

QString ContratoServicos::textoHonorario(double valor)
{
    return FloatToStr(valor);
}

QString ContratoServicos::extensoHonorario(double valor)
{
    if (!(valor > 0) || valor > HonorarioMaximo)
        return QString();
    return extensoImpresso(valor);
}

QString ContratoServicos::paragrafoAbertura() const
{
    const ParteContrato &c = cliente, &o = escritorio;
    const QString documentoEscritorio = o.cpfCnpj.size() > 14 ? QStringLiteral(", inscrito CNPJ n° ")
                                                              : QStringLiteral(", inscrito CPF n° ");
    return u("Pelo presente instrumento particular de Contrato de Prestação de Serviços Contábeis, de um lado ")
           + maiusculas(c.razaoSocial.trimmed()) + QStringLiteral(", estabelecida na ") + enderecoContrato(c)
           + u(", registrado no CNPJ sob o Nº ") + c.cpfCnpj.trimmed()
           + u(", neste ato representado por seu administrador legal, doravante denominada CONTRATANTE, e ")
           + maiusculas(o.razaoSocial.trimmed()) + u(", com escritório à ") + enderecoContrato(o) + documentoEscritorio
           + o.cpfCnpj.trimmed() + u(", registrado no CRC com o n° ") + o.numCrc.trimmed()
           + u(", doravante CONTRATADO(A), mediante as cláusulas e condições seguintes, tem justo e CONTRATADO(A) que se segue:");
}

QString ContratoServicos::textoClausulaSexta() const
{
    double valor = 0;
    TryStrToFloat(honorario, valor);
    return QStringLiteral("R$ ") + FormatFloat(QStringLiteral("#,##0.00"), valor) + QStringLiteral(" (") + extenso.trimmed()
           + QStringLiteral("),");
}

QString ContratoServicos::linhaLocalData() const
{
    return cliente.cidade.trimmed() + QStringLiteral(" - ") + cliente.estado.trimmed() + QStringLiteral(", ")
           + data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + MostraMes(data) + QStringLiteral(" de ")
           + data.toString(QStringLiteral("yyyy")) + QLatin1Char('.');
}

ReportDocument ContratoServicos::documento() const
{
    ReportDocument doc(QSizeF(mm(210), mm(330)));

    Pagina p1(doc, mm(11));
    doc.text(mm(105), mm(11), u("CONTRATO DE PRESTAÇÃO DE SERVIÇOS PROFISSIONAIS"), arial(15, true), TextAlign::Center);
    p1.espaco(mm(8));
    p1.texto({paragrafoAbertura()});
    p1.espaco(14);
    p1.clausula(u("CLÁUSULA PRIMEIRA -"),
                {u("O profissional contratado obriga-se, face ao mandato que lhe foi outorgado, a prestar seus serviços "
                   "profissionais nas seguintes áreas:")});
    p1.titulo(u("1. Escrituração Contábil"));
    p1.texto({u("1.1. Classificação contábil e escrituração dos livros Diário e Razão;"),
              u("1.2. Elaboração dos balancetes mensais;"),
              u("1.3. Levantamento do Balanço Patrimonial anual e das demonstrações contábeis obrigatórias.")},
             mm(24) - mm(18));
    p1.espaco(8);
    p1.titulo(u("2. Escrituração Fiscal"));
    p1.texto({u("2.1. Orientação e controle da aplicação dos dispositivos legais federais, estaduais e municipais;"),
              u("2.2. Escrituração dos livros fiscais e apuração dos tributos;"),
              u("2.3. Escrituração do registro do ISSQN;"), u("2.4. Escrituração do registro do IPI;"),
              u("2.5. Atendimento das demais exigências previstas em lei.")},
             mm(24) - mm(18));
    p1.espaco(8);
    p1.titulo(u("3. Departamento de Pessoal"));
    p1.texto({u("3.1. Contrato de experiência;"), u("3.2. Comunicações de admissão e demissão;"),
              u("3.3. Folha de pagamento e recibos de salário;"), u("3.4. Recolhimento do FGTS;"),
              u("3.5. Recolhimento do INSS;"), u("3.6. Rescisões de contrato de trabalho;"),
              u("3.7. Recibos de férias;"), u("3.8. Requerimento do seguro-desemprego;"),
              u("3.9. Recibos de salário-família;"), u("3.10. Guias de contribuição sindical;"),
              u("3.11. Informes de rendimentos;"), u("3.12. Quadro de horário de trabalho;"),
              u("3.13. Atendimento das demais exigências previstas em lei.")},
             mm(24) - mm(18));
    p1.espaco(14);
    p1.clausula(u("CLÁUSULA SEGUNDA -"),
                {u("A Contratante prepara a documentação fiscal e contábil do mês e a entrega ao Contratado(a) nos "
                   "primeiros dias úteis após o encerramento do mês."),
                 u("PARÁGRAFO ÚNICO - O Contratado(a) não responde por atos irregulares praticados pela Contratante.")});
    p1.numero(1);

    Pagina p2(doc, mm(15));
    p2.clausula(u("CLÁUSULA TERCEIRA -"),
                {u("O Contratado(a) assume inteira responsabilidade pelos serviços técnicos e pelas orientações que "
                   "prestar, desde que a Contratante cumpra as suas obrigações.")});
    p2.clausula(u("CLÁUSULA QUARTA -"),
                {u("As orientações do Contratado(a) serão seguidas pela Contratante; não o sendo, o Contratado(a) fica "
                   "isento das consequências.")});
    p2.clausula(u("CLÁUSULA QUINTA -"),
                {u("As multas decorrentes de entrega fora do prazo ou de serviços que o Contratado(a) deixou de executar "
                   "são de sua responsabilidade.")});
    p2.clausula(u("CLÁUSULA SEXTA -"),
                {u("A Contratante pagará ao Contratado(a), pelos serviços prestados, honorários mensais de ")
                     + textoClausulaSexta()
                     + u(" com vencimento no mês seguinte ao serviço prestado no dia acordado entre as partes."),
                 u("PARÁGRAFO PRIMEIRO- Os materiais (livros, carimbos, pastas de arquivo, disquetes) são pagos pela "
                   "Contratante ou reembolsados ao Contratado(a) mediante apresentação dos comprovantes."),
                 u("PARÁGRAFO SEGUNDO - Os honorários serão reajustados de comum acordo a qualquer tempo ou quando os "
                   "serviços aumentarem consideravelmente.")});
    p2.clausula(u("CLÁUSULA SÉTIMA -"),
                {u("No mês de dezembro de cada ano, será cobrado o equivalente a 01 (um) honorário mensal, a ser pago "
                   "até o dia 20  daquele mês por conta do Encerramento do Balanço Patrimonial, preenchimento da Rais, "
                   "elaboração das 1ª e 2ª parcelas do honorário extra de fim de ano e Declaração de Imposto de Renda "
                   "Pessoa Jurídica.")});
    p2.clausula(u("CLÁUSULA OITAVA -"),
                {u("Caso de atraso no pagamento dos honorários, após 30 (trinta) dias, o mesmo será cobrado via SPC e "
                   "incidirá multa cabível . Persistindo o atraso, por período de 03 (três) meses, o Contratado(a) "
                   "poderá suspender os serviços até a regularização dos pagamentos, sem responder pelos prejuízos "
                   "da paralisação.")});
    p2.clausula(u("CLÁUSULA NONA -"),
                {u("Este instrumento é feito por tempo indeterminado, iniciando-se na presente data, podendo ser "
                   "rescindido em qualquer época, por qualquer uma das partes, mediante Aviso Prévio de 30 (Trinta) "
                   "dias, por escrito e apresentadas as razões da decisão."),
                 u("PARÁGRAFO ÚNICO - Livros e documentos só serão entregues a outro contabilista após as formalidades "
                   "da transferência de responsabilidade técnica (artigo 7º do Código de Ética do Contabilista).")});
    p2.clausula(u("CLÁUSULA DÉCIMA -"),
                {u("Os serviços extras solicitados pela Contratante (certidões negativas, cálculos de tributos em "
                   "atraso, licitações, contratos e formulários, manutenção de impressora fiscal, alterações da "
                   "empresa) serão cobrados à parte, por preços combinados previamente.")});
    p2.clausula(u("CLÁUSULA DÉCIMA PRIMEIRA -"),
                {u("Os casos omissos serão resolvidos de comum acordo. Fica eleito o foro desta cidade, podendo os "
                   "CONTRATANTES submeter eventuais litígios à arbitragem, nos termos da lei de arbitragem "
                   "(Lei 9.307-96).")});
    p2.numero(2);

    Pagina p3(doc, mm(15));
    p3.clausula(u("CLÁUSULA DÉCIMA SEGUNDA -"),
                {u("É de exclusiva responsabilidade da contratante, elaborar e enviar a contratada, até dia 30 de "
                   "janeiro de cada ano, o estoque devidamente inventariado até o dia 31 de dezembro do ano anterior.")});
    p3.clausula(u("CLÁUSULA DÉCIMA TERCEIRA -"),
                {u("A geração e o envio dos arquivos eletrônicos são de responsabilidade da Contratante, assim como o "
                   "sistema de impressora fiscal PAF-ECF.")});
    p3.clausula(u("CLÁUSULA DÉCIMA QUARTA -"),
                {u("Os casos omissos serão resolvidos de comum acordo, no foro desta cidade ou, onde houver, em "
                   "tribunal arbitral. Os CONTRATANTES submeterão à arbitragem eventuais litígios oriundos do presente "
                   "contrato.")});
    if (!clausulaAdicional.trimmed().isEmpty())
        p3.clausula(u("CLÁUSULA DÉCIMA QUINTA -"), {clausulaAdicional.trimmed()});
    p3.texto({u("E para firmeza e como prova de assim haverem contratado, firmam este instrumento particular, impresso "
                "em duas vias de igual teor e forma, assinado pelas partes contratantes e pelas testemunhas abaixo, a "
                "tudo presentes.")});
    p3.espaco(mm(12));
    const ReportFont assinatura = arial(16, true);
    doc.text(Esquerda, p3.y(), linhaLocalData(), arial(15));
    const double linha1 = p3.y() + mm(25), linha2 = linha1 + mm(29);
    const double centro = Esquerda + mm(25) + mm(60);
    const QString traco(60, QLatin1Char('_'));
    doc.text(centro, linha1, traco, assinatura, TextAlign::Center);
    doc.text(centro, linha1 + 20, escritorio.razaoSocial.trimmed(), assinatura, TextAlign::Center);
    doc.text(centro, linha2, traco, assinatura, TextAlign::Center);
    doc.text(centro, linha2 + 20, cliente.razaoSocial.trimmed(), assinatura, TextAlign::Center);
    const double testemunhas = linha2 + mm(24);
    doc.text(Esquerda, testemunhas, QStringLiteral("TESTEMUNHAS"), assinatura);
    const double linhaT = testemunhas + mm(18);
    doc.text(Esquerda, linhaT,
             QStringLiteral("1- _________________________________      2- _______________________________          "),
             assinatura);
    doc.text(Esquerda + Largura / 4, linhaT + 20, testemunha1, assinatura, TextAlign::Center);
    doc.text(Esquerda + Largura * 3 / 4, linhaT + 20, testemunha2, assinatura, TextAlign::Center);
    p3.numero(3);
    return doc;
}

} // namespace kx::office
