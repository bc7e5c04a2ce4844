#include "fiscal/ImpressaoApuracao.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::fiscal {

namespace {

constexpr int Margem = 24;
// A section's rows stop here; the next ones go to a page of their own.
constexpr int UltimaLinhaDaSecao = 78;
// The exits and the estimate summary share the page only from above here.
constexpr int UltimaLinhaParaJuntar = 70;

const QString Traco = QString(128, QLatin1Char('-'));
const QString Separador = QStringLiteral(
    "|---------------------------|-------------------|-------------------|------------------|-------------------|-------------------|");
const QString Moldura = QStringLiteral("|") + QString(126, QLatin1Char(' ')) + QStringLiteral("|");
const QString SeparadorResumo = QStringLiteral(
    "|------------------------------------------------------------------------------------------------------------------------------|");
const QString SegundoSeparador = QStringLiteral(
    "|     |----------------------------------------------------------|-------------------------------------------------------------|");

QString cfopImpresso(const QString &cf)
{
    const QString c = cf.trimmed();
    if (c.size() == 4)
        return c.left(1) + QLatin1Char('.') + c.mid(1, 3) + QStringLiteral("  |");
    return AlinhaEsq(c, 7) + QLatin1Char('|');
}

class Registro
{
public:
    Registro(kx::print::TextPrintJob &job, const DadosRegistro &d) : m_layout(job), m_d(d) { m_layout.setTopLine(1); }

    int imprime()
    {
        for (int via = 1; via <= m_d.vias; ++via) {
            m_pagina = m_d.proximaPagina;
            m_layout.setHeader(nullptr);
            via == 1 ? m_layout.start() : m_layout.startCopy();
            m_layout.setLine(2);
            cabecalho(QStringLiteral("| REGISTRO DE APURACAO DO ICMS                    PERIODO: "),
                      QStringLiteral("                               Pagina: "));
            m_layout.skip(2);
            secao(true);
            juntaOuNovaPagina();
            cabecalho(QStringLiteral("| REGISTRO DE APURACAO DO ICMS                    PERIODO: "),
                      QStringLiteral("                               Pagina: "));
            m_layout.skip();
            secao(false);
            if (m_d.modo == 2) {
                juntaOuNovaPagina();
                estimativa();
            } else if (m_d.modo == 1) {
                m_layout.newPage();
                m_layout.setLine(2);
                cabecalho(QStringLiteral("| RESUMO DA APURACAO DO IMPOSTO                    PERIODO: "),
                          QStringLiteral("                             Pagina: "));
                m_layout.skip();
                apuracao();
            }
        }
        return m_pagina;
    }

private:
    void linha(const QString &texto)
    {
        m_layout.place(Margem + 1, texto);
        m_layout.skip();
    }
    void em(int coluna, const QString &texto) { m_layout.place(Margem + coluna, texto); }
    QString pagina() const { return QString::number(m_pagina).rightJustified(4, QLatin1Char('0')); }
    QString titulo(const QString &inicio, const QString &antesDaPagina) const
    {
        return AlinhaEsq(inicio + m_d.datai + QStringLiteral(" a ") + m_d.dataf + antesDaPagina + pagina(), 127) +
               QLatin1Char('|');
    }

    void cabecalho(const QString &inicio, const QString &antesDaPagina)
    {
        linha(Traco);
        linha(titulo(inicio, antesDaPagina));
        linha(Moldura);
        linha(AlinhaEsq((QStringLiteral("| EMPRESA: ") + m_d.razaoSocial).left(96), 127) + QLatin1Char('|'));
        linha(AlinhaEsq((QStringLiteral("|           INSCRICAO ESTADUAL: ") + m_d.inscricaoEstadual +
                         QStringLiteral("       CNPJ:") + m_d.cnpj)
                            .left(96),
                        127) +
              QLatin1Char('|'));
        linha(Traco);
        ++m_pagina;
    }

    void colunas(bool entrada)
    {
        linha(Traco);
        linha(entrada ? QStringLiteral("|                                                  E N T R A D A S                                                             |")
                      : QStringLiteral("|                                                     S A I D A S                                                              |"));
        linha(SeparadorResumo);
        linha(QStringLiteral("|                           |                   |                              ICMS VALORES FISCAIS                            |"));
        linha(QStringLiteral("|       CODIFICACAO         |                   |------------------------------------------------------------------------------|"));
        linha(entrada ? QStringLiteral("|                           |                   |   OPERACOES COM CREDITO DO IMPOSTO   |   OPERACOES SEM CREDITO DO IMPOSTO    |")
                      : QStringLiteral("|                           |                   |   OPERACOES COM DEBITO DO IMPOSTO    |    OPERACOES SEM DEBITO DO IMPOSTO    |"));
        linha(QStringLiteral("|---------------------------|      VALOR        |--------------------------------------|---------------------------------------|"));
        linha(QStringLiteral("|                           |                   |                   |                  |     ISENTAS OU    |                   |"));
        linha(entrada ? QStringLiteral("|    CONTABIL     |   FIS.  |     CONTABIL      |  BASE DE CALCULO  | IMPOSTO CREDITADO|   NAO TRIBUTADAS  |       OUTRAS      |")
                      : QStringLiteral("|    CONTABIL     |   FIS.  |     CONTABIL      |  BASE DE CALCULO  | IMPOSTO DEBITADO |   NAO TRIBUTADAS  |       OUTRAS      |"));
        linha(QStringLiteral("|-----------------|---------|-------------------|-------------------|------------------|-------------------|-------------------|"));
    }

    // The five amounts on the current line.
    void valores(const QString &rotulo, const SomaCfop &s)
    {
        em(1, rotulo);
        em(30, valorRegistro(s.valorContabil) + QStringLiteral(" |"));
        em(50, valorRegistro(s.base) + QStringLiteral(" |"));
        em(70, valorRegistro(s.icms, 17) + QStringLiteral(" |"));
        em(89, valorRegistro(s.isentas) + QStringLiteral(" |"));
        em(109, valorRegistro(s.outras) + QStringLiteral(" |"));
    }

    QString rotuloGrupo(bool entrada, const QString &cf) const
    {
        static const QHash<QChar, QString> rotulos{
            {QLatin1Char('1'), QStringLiteral("| 1.00  DO ESTADO           |")},
            {QLatin1Char('2'), QStringLiteral("| 2.00  DE OUTROS ESTADOS   |")},
            {QLatin1Char('3'), QStringLiteral("| 3.00  DO EXTERIOR         |")},
            {QLatin1Char('5'), QStringLiteral("| 5.00  PARA O ESTADO       |")},
            {QLatin1Char('6'), QStringLiteral("| 6.00  PARA OUTROS ESTADOS |")},
            {QLatin1Char('7'), QStringLiteral("| 7.00  PARA O EXTERIOR     |")},
        };
        const QChar primeiro = cf.trimmed().isEmpty() ? QChar() : cf.trimmed().at(0);
        const bool daSecao = entrada ? QStringLiteral("123").contains(primeiro) : QStringLiteral("567").contains(primeiro);
        return daSecao ? rotulos.value(primeiro) : QString();
    }

    void secao(bool entrada)
    {
        colunas(entrada);
        m_layout.setHeader([this, entrada](kx::print::TextPageLayout &) { colunas(entrada); });
        const QList<SomaCfop> &cfops = entrada ? m_d.entradas : m_d.saidas;
        SomaCfop grupo, total;
        for (int i = 0; i < cfops.size(); ++i) {
            const SomaCfop &c = cfops.at(i);
            if (c.valorContabil > 0) {
                valores(QStringLiteral("|                 |  "), c);
                em(22, cfopImpresso(c.codigo));
                m_layout.skip();
                linha(Separador);
                m_layout.newPageIfPast(UltimaLinhaDaSecao);
            }
            grupo.soma(c);
            const bool fimDoGrupo = i + 1 == cfops.size() || cfops.at(i + 1).codigo.left(1) != c.codigo.left(1);
            if (!fimDoGrupo)
                continue;
            if (grupo.algumPositivo()) {
                linha(entrada ? QStringLiteral("|       SUBTOTAIS ENTRADAS  |                   |                   |                  |                   |                   |")
                              : QStringLiteral("|       SUBTOTAIS SAIDAS    |                   |                   |                  |                   |                   |"));
                valores(rotuloGrupo(entrada, grupo.ultimoCf), grupo);
                m_layout.skip();
                linha(Separador);
                m_layout.newPageIfPast(UltimaLinhaDaSecao);
            }
            total.soma(grupo);
            grupo = SomaCfop();
        }
        m_layout.setHeader(nullptr);
        if (total.algumPositivo()) {
            valores(QStringLiteral("| TOTAIS                    |"), total);
            m_layout.skip();
            linha(Traco);
        } else {
            // The exits' line is one short of the frame, as the book has always printed it.
            linha(entrada ? QStringLiteral("| N A O   H O U V E   M O V I M E N T O                                                                                        |")
                          : QStringLiteral("| N A O   H O U V E   M O V I M E N T O                                                                                       |"));
        }
    }

    void juntaOuNovaPagina()
    {
        if (m_d.mesmaPagina && m_layout.line() <= UltimaLinhaParaJuntar) {
            m_layout.skip(3);
            --m_pagina;
        } else {
            m_layout.newPage();
            m_layout.setLine(2);
        }
    }

    void estimativa()
    {
        const EstimativaRegistro &e = m_d.estimativa;
        linha(Traco);
        linha(titulo(QStringLiteral("| RESUMO DA APURACAO DA DS                    PERIODO: "),
                     QStringLiteral("                             Pagina: ")));
        ++m_pagina;
        linha(AlinhaEsq(QStringLiteral("| "), 127) + QLatin1Char('|'));
        em(1, QStringLiteral("| DIEF Estimativa                                 ---- Valor ----"));
        em(78, QStringLiteral(" Descrição de Despesas / Custos    ---- Valor ----|"));
        m_layout.skip();
        linha(AlinhaEsq(QStringLiteral("| "), 127) + QLatin1Char('|'));

        QStringList rotulos = rotulosEstimativa(e.os1, e.oe1);
        for (QString &r : rotulos)
            r.prepend(QLatin1Char('|'));
        const QStringList &despesas = rotulosDespesas();
        for (int i = 0; i < rotulos.size(); ++i) {
            const QString valor = i < 10 ? AlinhaDir(e.valores[i].trimmed(), 18) : valorRegistro(e.aRecolher);
            em(1, rotulos.at(i) + valor);
            if (i < despesas.size()) {
                em(78, despesas.at(i) + valorRegistro(e.despesas[i]) + QLatin1Char('|'));
            } else {
                // The free expenses line up with the others: their 30 characters take the label's place.
                const QString od = i == despesas.size() ? e.od1 : e.od2;
                const double vod = i == despesas.size() ? e.vod1 : e.vod2;
                if (od.trimmed().isEmpty())
                    em(128, QStringLiteral("|"));
                else
                    em(78, QStringLiteral("  ") + AlinhaEsq(od.trimmed(), 30) + valorRegistro(vod) + QLatin1Char('|'));
            }
            m_layout.skip();
        }
        m_layout.skip();
        linha(Traco);
    }

    double rap(const QString &coluna) const
    {
        const QVariant v = m_d.rap.value(coluna);
        return v.isNull() ? 0.0 : v.toDouble();
    }

    // Three description and value lines; the third carries the sum of the positive ones.
    void discriminado(const QStringList &prefixos, const QString &descricao, const QString &valor)
    {
        double soma = 0;
        for (int i = 1; i <= 3; ++i)
            if (rap(valor + QString::number(i)) > 0)
                soma += rap(valor + QString::number(i));
        for (int i = 1; i <= 3; ++i) {
            const double v = rap(valor + QString::number(i));
            const auto celula = [](double x) {
                return x > 0 ? QString(9, QLatin1Char(' ')) + valorRegistro(x, 17) + QStringLiteral("    |")
                             : QString(30, QLatin1Char(' ')) + QLatin1Char('|');
            };
            linha(prefixos.at(i - 1) +
                  AlinhaEsq(m_d.rap.value(descricao + QString::number(i)).toString().trimmed(), 53) +
                  QLatin1Char('|') + celula(v) + celula(i == 3 ? soma : 0));
        }
    }

    void naSoma(const QString &prefixo, const QString &coluna)
    {
        const double v = rap(coluna);
        linha(prefixo + (v > 0 ? QString(10, QLatin1Char(' ')) + valorRegistro(v, 17) + QStringLiteral("   |")
                               : QString(30, QLatin1Char(' ')) + QLatin1Char('|')));
    }

    void apuracao()
    {
        linha(SeparadorResumo);
        linha(QStringLiteral("|     |          DEBITO DO IMPOSTO                               |                           VALORES                           |"));
        linha(SegundoSeparador);
        linha(QStringLiteral("|     |                                                          |          COLUNA AUXILIAR     |             SOMAS            |"));
        linha(QStringLiteral("|     |                                                          |------------------------------|------------------------------|"));
        linha(QStringLiteral("|     | 001-Por Saidas/prestacoes com debito de imposto          |                              |          ") +
              valorRegistro(rap(QStringLiteral("DEB")), 17) + QStringLiteral("   |"));
        linha(QStringLiteral("|  D  | 002-Outros Debitos (DISCRIMINAR ABAIXO)                  |                              |                              |"));
        discriminado({QStringLiteral("|  E  |     "), QStringLiteral("|  B  |     "), QStringLiteral("|  I  |     ")},
                     QStringLiteral("DEBITO_DOD"), QStringLiteral("DEBITO_VOD"));
        linha(QStringLiteral("|  T  | 003-Estorno de Creditos (DISCRIMINAR ABAIXO)             |                              |                              |"));
        discriminado({QStringLiteral("|  O  |     "), QStringLiteral("|     |     "), QStringLiteral("|     |     ")},
                     QStringLiteral("DEBITO_DEC"), QStringLiteral("DEBITO_VEC"));
        naSoma(QStringLiteral("|     | 004-SUBTOTAL                                             |                              |"),
               QStringLiteral("TOTALD"));
        linha(SeparadorResumo);
        linha(QStringLiteral("|     |          CREDITO DO IMPOSTO                              |                           VALORES                           |"));
        linha(SegundoSeparador);
        linha(QStringLiteral("|     | 005-Por Entradas/aquisicoes com credito de imposto       |                              |          ") +
              valorRegistro(rap(QStringLiteral("CRED")), 17) + QStringLiteral("   |"));
        linha(QStringLiteral("|  C  | 006-Outros Creditos (DISCRIMINAR ABAIXO)                 |                              |                              |"));
        discriminado({QStringLiteral("|  R  |     "), QStringLiteral("|  E  |     "), QStringLiteral("|  D  |     ")},
                     QStringLiteral("CREDITO_DOC"), QStringLiteral("CREDITO_VOC"));
        linha(QStringLiteral("|  I  | 007-Estorno de Debitos (DISCRIMINAR ABAIXO)              |                              |                              |"));
        discriminado({QStringLiteral("|  T  |     "), QStringLiteral("|  O  |     "), QStringLiteral("|     |     ")},
                     QStringLiteral("CREDITO_DED"), QStringLiteral("CREDITO_VED"));
        naSoma(QStringLiteral("|     | 008-SUBTOTAL                                             |                              |"),
               QStringLiteral("TOTALCA"));
        naSoma(QStringLiteral("|     | 009-SALDO CREDOR DO PERIODO ANTERIOR                     |                              |"),
               QStringLiteral("SCPA"));
        naSoma(QStringLiteral("|     | 010-TOTAL                                                |                              |"),
               QStringLiteral("TOTALC"));
        linha(SeparadorResumo);
        linha(QStringLiteral("|     |          APURACAO DO SALDO                               |                           VALORES                           |"));
        linha(SegundoSeparador);
        const double sdev = rap(QStringLiteral("SDEV"));
        linha(QStringLiteral("|     | 011-SALDO DEVEDOR (DEBITO MENOS CREDITO)                 |                              |          ") +
              (sdev > 0 ? valorRegistro(sdev, 17) + QStringLiteral("   |") : QString(20, QLatin1Char(' ')) + QLatin1Char('|')));
        linha(QStringLiteral("|  S  | 012-Deducoes (DISCRIMINAR ABAIXO)                        |                              |                              |"));
        discriminado({QStringLiteral("|  A  |     "), QStringLiteral("|  L  |     "), QStringLiteral("|  D  |     ")},
                     QStringLiteral("SALDO_DDED"), QStringLiteral("SALDO_VDED"));
        naSoma(QStringLiteral("|  O  | 013-Imposto a Recolher                                   -------------------------------|"),
               QStringLiteral("IREC"));
        naSoma(QStringLiteral("|     | 014-Saldo Credor (CREDITO MENOS DEBITO)                  |                              |"),
               QStringLiteral("SCRED"));
        linha(QStringLiteral("|     |     A transportar p/ o periodo seguinte                  |                              |                              |"));
        linha(SeparadorResumo);
        linha(QStringLiteral("|     INFORMACOES COMPLEMENTARES                                                                                               |"));
        linha(QStringLiteral("|-------------------------------------------------------------------------------------------------------------------------------"));
        linha(QStringLiteral("|              GUIAS DE RECOLHIMENTO (DUA)                                  GUIA DE INFORMACAO (DIA)                           |"));
        linha(Moldura);
        linha(QStringLiteral("|   NUMERO     DATA       VALOR    ORGAO ARRECADADOR             DATA DA ENTREGA     LOCAL DA ENTREGA(BANCO/REPARTICAO)        |"));
        linha(Moldura);
        linha(Moldura);
        for (int i = 1; i <= 4; ++i)
            linha((i == 1 ? QStringLiteral("|  OBSERVACOES:") : QStringLiteral("|              ")) +
                  AlinhaEsq(m_d.rap.value(QStringLiteral("OBS") + QString::number(i)).toString().trimmed(), 112) +
                  QLatin1Char('|'));
        linha(Moldura);
        linha(Traco);
    }

    kx::print::TextPageLayout m_layout;
    const DadosRegistro &m_d;
    int m_pagina = 0;
};

} // namespace

QStringList rotulosEstimativa(const QString &os1, const QString &oe1)
{
    return {
        QStringLiteral(" Faturamento Mensal em VRTE .................:"),
        QStringLiteral(" Faturamento Mensal em R$ ...................:"),
        QStringLiteral(" Saídas com Recolhimento no Ato .............:"),
        QStringLiteral(" Saídas Sujeitas a Substituição Tributária ..:"),
        AlinhaEsq(QStringLiteral(" OS1 :") + os1, 44) + QStringLiteral(" :"),
        QStringLiteral(" Saídas Não Incluídas nos Campos 02 a 05 ....:"),
        QStringLiteral(" Entradas Sujeitas a Substituição Tributária :"),
        AlinhaEsq(QStringLiteral(" OE1 :") + oe1, 44) + QStringLiteral(" :"),
        QStringLiteral(" Entradas Não Incluídas nos Campos 08 a 11 ..:"),
        QStringLiteral(" ICMS Recolhido no Ato da Saída .............:"),
        QStringLiteral(" 04 e 14-ICMS a Recolher ....................:"),
    };
}

const QStringList &rotulosDespesas()
{
    static const QStringList rotulos{
        QStringLiteral("                           Água "), QStringLiteral("               Energia Elétrica "),
        QStringLiteral("                       Telefone "), QStringLiteral("           Aluguel / Condomínio "),
        QStringLiteral("        Pró-labore / honorários "), QStringLiteral("              Tributos Federais "),
        QStringLiteral("  Contribuições Previdenciarias "), QStringLiteral("            Tributos Municipais "),
        QStringLiteral("    Valor Bruto Folha Pagamento "),
    };
    return rotulos;
}

QString valorRegistro(double valor, int largura)
{
    return AlinhaDir(FormatFloat(QStringLiteral("#,##0.00"), valor), largura);
}

void configuraRegistro(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(88);
    job.setColumns(160);
    job.setLinesPerInch(8);
    job.setCharsPerInch(20);
    job.setFoldAccents(true);
    job.setPreview(true);
    job.setTitle(QStringLiteral("Teste da Nova Versão"));
}

int imprimeRegistroApuracao(kx::print::TextPrintJob &job, const DadosRegistro &dados)
{
    return Registro(job, dados).imprime();
}

} // namespace kx::fiscal
