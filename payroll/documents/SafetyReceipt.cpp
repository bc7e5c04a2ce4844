#include "payroll/documents/SafetyReceipt.h"

namespace kx::payroll::documentos {

Quadro ReciboEquipamento::quadro(const Ficha &empregado, const Ficha &empresa) const
{
    const QDate admissao = empregado.data(QStringLiteral("ADMISSAO"));
    const QString razao = empresa.aparado(QStringLiteral("RAZAO_SOCIAL"));
    Quadro q{
        regra(0),
        texto(1, 4, QStringLiteral("RECIBO DE ENTREGA DE EQUIPAMENTOS DE SEGURANÇA")),
        vazia(2),
        dados(3, {{8, QStringLiteral("Eu, ") + empregado.texto(QStringLiteral("EMPREGADO")) + QStringLiteral(", Admitido em ")
                          + admissao.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(',')}}),
        dados(4, {{3, QStringLiteral("ocupando o cargo de ") + empregado.aparado(QStringLiteral("CARGO"))
                          + QStringLiteral(", CTPS no. ") + empregado.aparado(QStringLiteral("NCTPS")) + QLatin1Char('-')
                          + empregado.aparado(QStringLiteral("SCTPS")) + QLatin1Char('-')
                          + empregado.aparado(QStringLiteral("ECTPS")) + QLatin1Char(',')}}),
        dados(5, {{3, QStringLiteral("recebi da empresa ") + razao + QLatin1Char(',')}}),
        texto(6, 3, QStringLiteral("o uniforme abaixo discriminado, conforme determina a NR.18 (item 18.37.3),  para")),
        texto(7, 3, QStringLiteral("utilização exclusiva a serviço da empresa, comprometendo-me a zelar pelo seu bom")),
        texto(8, 3, QStringLiteral("uso e sua inteira conservação, estando ciente de que e proibido  modificação  na")),
        texto(9, 3, QStringLiteral("sua forma original.")),
        vazia(10),
        texto(11, 8, QStringLiteral("No caso de rescisão  de  contrato,  torna-se  obrigatória  a  devolução  do")),
        texto(12, 3, QStringLiteral("uniforme devidamente limpo, não havendo devolução, será cobrado o valor do custo")),
        texto(13, 3, QStringLiteral("deste(s) uniforme(s).")),
        vazia(14),
        texto(15, 3, QStringLiteral("EQUIPAMENTO -------------- QTDE  CA No    EQUIPAMENTO ------------- QTDE  CA No")),
    };
    const char *const equipamentos[] = {
        "UNIFORME(CALÇA/CAMISA)...:|____| _____    CAMISA MANGA COMPRIDA...:|____| _____",
        "CAPACETE.................:|____| _____    PAR DE BOTINAS..........:|____| _____",
        "PAR DE LUVAS.............:|____| _____    PROTETOR AURICULAR......:|____| _____",
        "ÓCULOS...................:|____| _____    AVENTAL.................:|____| _____",
        "PERNEIRA.................:|____| _____    MÁSCARAS................:|____| _____",
        "BLUSÃO...................:|____| _____    LENTES P/ MÁSCARA.......:|____| _____",
        "CRACHÁ...................:|____| _____    ........................:|____| _____",
    };
    int linha = 16;
    for (const char *e : equipamentos) {
        q << vazia(linha++);
        q << texto(linha++, 3, QString::fromUtf8(e));
    }
    q << vazia(30) << vazia(31)
      << dados(32, {{28, linhaLocalData(empresa.texto(QStringLiteral("CIDADE")), empresa.texto(QStringLiteral("ESTADO")),
                                        admissao)}})
      << vazia(33) << vazia(34)
      << texto(35, 3, QString(39, QLatin1Char('_')) + QStringLiteral("  ") + QString(39, QLatin1Char('_')))
      << dados(36, {{3, razao, 39}, {45, empregado.aparado(QStringLiteral("EMPREGADO"))}}) << regra(37);
    return q;
}

void ReciboEquipamento::escreveEmpregado(kx::print::TextPrintJob &job, const Ficha &empregado, const Ficha &empresa)
{
    imprimeVias(job, moldura, quadro(empregado, empresa), vias, {primeiraLinha, passo, 42, moldura.largura});
}

} // namespace kx::payroll::documentos
