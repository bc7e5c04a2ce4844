#include "payroll/documents/WarningLetter.h"

namespace kx::payroll::documentos {

Quadro CartaAdvertencia::quadro(const Ficha &empregado, const Ficha &empresa) const
{
    const QString assinatura(40, QLatin1Char('_'));
    Quadro q{regra(2),
             texto(3, 12, QStringLiteral("A D V E R T Ê N C I A")),
             separador(4),
             vazia(5),
             separador(6),
             vazia(7, {{4, QStringLiteral("Empresa")}, {67, QStringLiteral("| CNPJ/CEI")}}),
             vazia(8),
             dados(9, {{3, empresa.texto(QStringLiteral("RAZAO_SOCIAL")), 64},
                       {67, QStringLiteral("|")},
                       {69, empresa.texto(QStringLiteral("CPF_CNPJ"))}}),
             separador(10, {{67, QStringLiteral("|")}}),
             vazia(11, {{4, QStringLiteral("Nome do Segurado")}, {67, QStringLiteral("| Cart. Prof. / Série")}}),
             vazia(12),
             dados(13, {{3, empregado.texto(QStringLiteral("EMPREGADO")), 64},
                        {67, QStringLiteral("|")},
                        {69, empregado.aparado(QStringLiteral("NCTPS")) + QLatin1Char('/')
                                 + empregado.aparado(QStringLiteral("SCTPS"))}}),
             separador(14),
             vazia(15),
             separador(16),
             vazia(17),
             texto(18, 8, QStringLiteral("Fica o empregado submetido a uma pena de:")),
             vazia(19),
             texto(20, 4, QStringLiteral("|__| Advertência Disciplinar")),
             vazia(21),
             texto(22, 4, QStringLiteral("|__| Suspensão Disciplinar")),
             vazia(23),
             texto(24, 4, QStringLiteral("Em razão da seguinte ocorrência:")),
             vazia(25),
             dados(26, {{4, ocorrencia1}}),
             vazia(27),
             dados(28, {{4, ocorrencia2}}),
             vazia(29),
             dados(30, {{4, ocorrencia3}}),
             vazia(31),
             texto(32, 9,
                   QStringLiteral("Esclarecemos, também, que a repetição de procedimentos como este poderá ser consi-")),
             vazia(33),
             texto(34, 4, QStringLiteral("derado como ato faltoso, passível de dispensa por justa causa.")),
             vazia(35),
             texto(36, 9,
                   QStringLiteral("Solicitamos-lhe observar as normas reguladoras da relação de emprego,  para que no")),
             vazia(37),
             texto(38, 4, QStringLiteral("futuro, não tenhamos de tomar medidas que nos facultam a legislação vigente.")),
             vazia(39),
             texto(40, 9, QStringLiteral("Favor dar Ciente na cópia deste.")),
             vazia(41),
             separador(42),
             vazia(43),
             separador(44),
             vazia(45),
             dados(46, {{33, linhaLocalData(empresa.texto(QStringLiteral("CIDADE")),
                                            empresa.texto(QStringLiteral("ESTADO")), emissao)}}),
             vazia(47),
             vazia(48),
             vazia(49),
             texto(50, 4, assinatura),
             dados(51, {{4, empresa.aparado(QStringLiteral("RAZAO_SOCIAL"))}}),
             separador(52),
             vazia(53),
             separador(54),
             vazia(55),
             vazia(56, {{4, QStringLiteral("Ciente em")}, {16, QStringLiteral("____/____/_______")}})};
    for (int l = 57; l <= 59; ++l)
        q << vazia(l);
    q << texto(60, 4, assinatura) << dados(61, {{4, empregado.aparado(QStringLiteral("EMPREGADO"))}});
    for (int l = 62; l <= 64; ++l)
        q << vazia(l);
    q << texto(65, 4, assinatura) << texto(66, 4, QStringLiteral("Testemunha 1"));
    for (int l = 67; l <= 69; ++l)
        q << vazia(l);
    q << texto(70, 4, assinatura) << texto(71, 4, QStringLiteral("Testemunha 2")) << vazia(72) << vazia(73)
      << regra(74);
    return q;
}

void CartaAdvertencia::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    imprimeQuadro(job, moldura, quadro(empregado, empresa), 0);
}

} // namespace kx::payroll::documentos
