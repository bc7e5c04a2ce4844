#include "taxes/AcumuladoDarf.h"

#include "common/DateRoutines.h"
#include "common/KordexIni.h"
#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "taxes/AcrescimosLegais.h"

namespace kx::taxes {

namespace {

using kx::ui::dialogs;

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

double centavos(double v)
{
    return RoundHalfEven(v, 2);
}

ColunaAcumulada coluna(const char *valor)
{
    const QString v = QLatin1String(valor);
    return {v, v + QLatin1Char('1')};
}

// The month's pending amounts added to the slip, as its remark shows them.
QString notaAcumulado(const QList<Pendente> &somados)
{
    QString nota = QStringLiteral("ACM ");
    for (const Pendente &p : somados)
        nota += QLatin1Char(' ') + p.dataa.date().toString(QStringLiteral("MM")) + textoValor(p.valor);
    return nota;
}

QString impostoDoCodigo(const EntradaDarf &e)
{
    return e.codigo.COD_DARF.trimmed() + QLatin1Char('-') + e.codigo.DESCRICAO;
}

} // namespace

QList<ColunaAcumulada> colunasDoImposto(const EntradaDarf &e)
{
    const QString desc = e.codigo.DESCRICAO.trimmed().toUpper();
    const QString cod = e.codigo.COD_DARF.trimmed();
    if (e.faixasSimples)
        return {coluna("SIMPLES")};
    if (desc.startsWith(QLatin1String("IRP")))
        return {coluna("IRPJ")};
    if (desc.startsWith(QLatin1String("COF")))
        return {coluna("COFINS")};
    // The contribution on gross revenue is no CSLL: its amounts are not kept.
    if ((desc.startsWith(QLatin1String("CON")) && !desc.startsWith(QLatin1String("CONTR PREV")))
        || desc.startsWith(QLatin1String("CSL")))
        return {coluna("CSOCIAL")};
    if (cod == QLatin1String("0561") || cod == QLatin1String("0588"))
        return {coluna("IRFONTE")};
    if (desc.startsWith(QLatin1String("PIS"))) {
        // A non-profit body keeps its PIS under the payroll's, and still
        // finds what an earlier regime kept under PIS.
        if (e.empresa.COD_TRIB.trimmed() == QLatin1String("C"))
            return {coluna("PISFOLHA"), coluna("PIS")};
        return {coluna("PIS")};
    }
    return {};
}

AcumuladoMes::AcumuladoMes(Database *db, Transaction *tr, int codEmp)
    : m_db(db), m_tr(tr), m_emp(codEmp)
{
}

QDateTime AcumuladoMes::garanteMes(const QDate &umDiaDoMes, const QVariant &usuario)
{
    const QDate ini(umDiaDoMes.year(), umDiaDoMes.month(), 1);
    const QDate fim(ini.year(), ini.month(), ini.daysInMonth());
    Query insere(m_db, m_tr);
    insere.setSql(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, COD_USUARIO)\n"
                                 "select :emp, :fim, :usuario from RDB$DATABASE\n"
                                 "where not exists (select 1 from O_ACM_MES where COD_EMP = :emp\n"
                                 "and DATAA >= :ini and DATAA < :depois)"));
    insere.setParam(QStringLiteral("emp"), m_emp);
    insere.setParam(QStringLiteral("fim"), meiaNoite(fim));
    insere.setParam(QStringLiteral("usuario"), usuario);
    insere.setParam(QStringLiteral("ini"), meiaNoite(ini));
    insere.setParam(QStringLiteral("depois"), meiaNoite(fim.addDays(1)));
    kx::data::insereSeFaltar(insere, m_tr);

    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select first 1 DATAA from O_ACM_MES where COD_EMP = :emp\n"
                            "and DATAA >= :ini and DATAA < :depois order by DATAA"));
    q.setParam(QStringLiteral("emp"), m_emp);
    q.setParam(QStringLiteral("ini"), meiaNoite(ini));
    q.setParam(QStringLiteral("depois"), meiaNoite(fim.addDays(1)));
    q.open();
    return q.value(0).toDateTime();
}

QList<Pendente> AcumuladoMes::pendentes(const QDate &antesDe, const QList<ColunaAcumulada> &colunas) const
{
    QList<Pendente> lista;
    if (colunas.isEmpty())
        return lista;
    // The column names come from colunasDoImposto, never from the user.
    QStringList campos, marcas;
    for (const ColunaAcumulada &c : colunas) {
        campos << c.valor << c.marca;
        marcas << c.marca + QStringLiteral(" = '*'");
    }
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select DATAA, ") + campos.join(QStringLiteral(", ")) +
             QStringLiteral(" from O_ACM_MES\nwhere COD_EMP = :emp and DATAA < :antes\nand (") +
             marcas.join(QStringLiteral(" or ")) + QStringLiteral(")\norder by DATAA desc"));
    q.setParam(QStringLiteral("emp"), m_emp);
    q.setParam(QStringLiteral("antes"), meiaNoite(antesDe));
    for (q.open(); !q.eof(); q.next()) {
        for (const ColunaAcumulada &c : colunas) {
            if (q.value(c.marca).toString() != QLatin1String("*"))
                continue;
            const double valor = q.value(c.valor).toDouble();
            if (valor > 0)
                lista.append({q.value(QStringLiteral("DATAA")).toDateTime(), c, valor});
            break;
        }
    }
    return lista;
}

void AcumuladoMes::grava(const QString &sets, const QDateTime &dataa, const QVariant &valor)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("update O_ACM_MES set ") + sets +
             QStringLiteral("\nwhere COD_EMP = :emp and DATAA = :dataa"));
    if (valor.isValid())
        q.setParam(QStringLiteral("valor"), valor);
    q.setParam(QStringLiteral("emp"), m_emp);
    q.setParam(QStringLiteral("dataa"), dataa);
    q.exec();
    m_tr->commitRetaining();
}

void AcumuladoMes::guarda(const QDateTime &mes, const ColunaAcumulada &c, double valor)
{
    grava(QStringLiteral("%1 = :valor, %2 = '*'").arg(c.valor, c.marca), mes, valor);
}

void AcumuladoMes::recusa(const QDateTime &mes, const ColunaAcumulada &c)
{
    grava(c.marca + QStringLiteral(" = ' '"), mes, {});
}

bool AcumuladoMes::consome(const QDateTime &dataa, const ColunaAcumulada &c)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("update O_ACM_MES set %1 = ' '\nwhere COD_EMP = :emp and DATAA = :dataa and %1 = '*'")
                 .arg(c.marca));
    q.setParam(QStringLiteral("emp"), m_emp);
    q.setParam(QStringLiteral("dataa"), dataa);
    q.exec();
    const bool meu = q.rowsAffected() > 0;
    m_tr->commitRetaining();
    return meu;
}

void abreAcumulados(TDM &dm, const QVariant &codEmp, const QDate &antesDe)
{
    kx::data::reabre(dm.OS_Acm,
                     {QStringLiteral("select * from O_Acm_Mes\nWHERE cod_emp = :emp AND dataa < :fim\n"
                                     "AND (Simples1 = '*' OR IRPJ1 = '*' OR Cofins1 = '*' OR CSocial1 = '*'\n"
                                     "OR IRFonte1 = '*' OR PisFolha1 = '*' OR PIS1 = '*')\nORDER BY dataa DESC"),
                      {{QStringLiteral("emp"), codEmp}, {QStringLiteral("fim"), meiaNoite(antesDe)}}});
}

MinimoMes minimoDoMes(Database *db, Transaction *tr, int ano, int mes)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select LIFED from O_IM where ANO = :ano and MES = :mes"));
    q.setParam(QStringLiteral("ano"), ano);
    q.setParam(QStringLiteral("mes"), mes);
    q.open();
    if (q.eof() || q.isNull(QStringLiteral("LIFED")) || q.asDouble(QStringLiteral("LIFED")) <= 0)
        return {};
    return {q.asDouble(QStringLiteral("LIFED")), false};
}

BlocosAcumulado::BlocosAcumulado(TDM &dm, std::unique_ptr<BlocosDarf> impostos)
    : m_dm(dm), m_impostos(std::move(impostos))
{
}

QDateTime BlocosAcumulado::linhaDoMes(AcumuladoMes &acm, const QDate &inicio) const
{
    Dataset *usuario = m_dm.OS_Usuario;
    const QVariant codUsuario = usuario && usuario->isOpen() && usuario->hasCurrentRow()
        ? usuario->value(QStringLiteral("COD_USUARIO"))
        : QVariant();
    return acm.garanteMes(inicio, codUsuario);
}

void BlocosAcumulado::preparaAcumulado(const EntradaDarf &e)
{
    const Competencia comp = competencia(e.cp);
    AcumuladoMes acm(m_dm.DB_Main, m_dm.Tran_Main, e.empresa.COD_EMP);
    linhaDoMes(acm, comp.DataIni);
    abreAcumulados(m_dm, e.empresa.COD_EMP, comp.DataIni);
    m_impostos->preparaAcumulado(e);
}

Acumulacao BlocosAcumulado::acumula(const EntradaDarf &e, double imposto, ResultadoDarf &r)
{
    const Competencia comp = competencia(e.cp);
    const QList<ColunaAcumulada> colunas = colunasDoImposto(e);
    AcumuladoMes acm(m_dm.DB_Main, m_dm.Tran_Main, e.empresa.COD_EMP);
    Acumulacao resultado{imposto, false};

    // The pending amounts of earlier months, newest first, each on the user's word.
    double total = imposto;
    QList<Pendente> somados;
    if (e.Tag == 0) {
        for (const Pendente &p : acm.pendentes(comp.DataIni, colunas)) {
            const QString pergunta = QStringLiteral("DARF MES ") + e.cp + QStringLiteral("\rImposto = ") +
                impostoDoCodigo(e) + QStringLiteral("\r\r\rQuer acrescentar o acumulado de ") + textoValor(p.valor) +
                QStringLiteral(" do mês ") + p.dataa.date().toString(QStringLiteral("MM/yyyy")) + QStringLiteral(" ?");
            if (dialogs().confirm(pergunta)) {
                somados.append(p);
                total += p.valor;
            }
        }
    }
    r.caixas.insert(QStringLiteral("edtObs"), notaAcumulado(somados));

    const MinimoMes minimo = minimoDoMes(m_dm.DB_Main, m_dm.Tran_Main, comp.ano, comp.mes);
    const QDateTime mes = linhaDoMes(acm, comp.DataIni);
    if (emCentavos(total) <= 0) {
        // Nothing to pay, nothing to keep.
    } else if (emCentavos(total) < emCentavos(minimo.valor)) {
        // Only a total below the minimum waits (Lei 9.430/1996, art. 68): the minimum itself is paid.
        // A tax with no column of its own cannot be kept: nothing to ask.
        if (!colunas.isEmpty()) {
            QString pergunta = QStringLiteral("Imposto: ") + impostoDoCodigo(e) + QStringLiteral("\r\n\r\nAcumulado: ") +
                textoValor(total) + QStringLiteral(" < Limite: ") + textoValor(minimo.valor);
            if (minimo.legal)
                pergunta += QStringLiteral("\r\n(os índices do mês não têm o valor mínimo do DARF: vale o de R$ 10,00 "
                                           "da Lei 9.430/1996, art. 68)");
            pergunta += QStringLiteral("\r\n\r\nQuer acumular o valor: ") + textoValor(imposto) +
                QStringLiteral(" do mês: ") + e.cp + QStringLiteral(" p/ recolhimento futuro");
            if (dialogs().confirm(pergunta))
                acm.guarda(mes, colunas.first(), imposto);
            else
                acm.recusa(mes, colunas.first());
        }
    } else {
        // Only what this slip takes leaves the pending amounts; an amount
        // another desk took meanwhile is not paid twice.
        QList<Pendente> tomados;
        QStringList perdidos;
        for (const Pendente &p : somados) {
            if (acm.consome(p.dataa, p.coluna)) {
                tomados.append(p);
            } else {
                total -= p.valor;
                perdidos << p.dataa.date().toString(QStringLiteral("MM/yyyy")) + QStringLiteral(" (") +
                        textoValor(p.valor) + QLatin1Char(')');
            }
        }
        if (!colunas.isEmpty())
            acm.consome(mes, colunas.first());
        if (!perdidos.isEmpty())
            dialogs().message(kx::ui::MessageKind::Warning,
                              QStringLiteral("O acumulado de ") + perdidos.join(QStringLiteral(", ")) +
                                  QStringLiteral(" já foi acrescentado a um DARF em outro terminal e não entra "
                                                 "neste."));
        const QString nota = notaAcumulado(tomados);
        r.caixas.insert(QStringLiteral("edtObs"), nota.trimmed() == QLatin1String("ACM") ? QString() : nota);
        resultado = {total, true};
    }
    abreAcumulados(m_dm, e.empresa.COD_EMP, comp.DataFim.addDays(1));
    return resultado;
}

QDate BlocosAcumulado::dataDoPagamento(const QDate &vencimento) const
{
    const QString hoje = kx::clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    for (;;) {
        // Cancel keeps the date proposed.
        const QString texto = dialogs().inputBox(QStringLiteral("Confirme"), QStringLiteral("Data do Pagamento: "), hoje);
        try {
            const QDate pagamento = StrToDate(texto);
            if (pagamento >= vencimento)
                return pagamento;
            dialogs().message(kx::ui::MessageKind::Warning,
                              QStringLiteral("A data do pagamento (%1) é anterior ao vencimento (%2).\n"
                                             "Informe a data em que o DARF será pago.")
                                  .arg(pagamento.toString(QStringLiteral("dd/MM/yyyy")),
                                       vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
        } catch (const EConvertError &erro) {
            dialogs().message(kx::ui::MessageKind::Error, QString::fromStdString(erro.what()));
        }
    }
}

double BlocosAcumulado::jurosConfirmados(const QString &cp, const QDate &vencimento, const QDate &pagamento) const
{
    const QList<QDate> meses = mesesEmAtraso(vencimento, pagamento);
    double soma = 0;
    if (!meses.isEmpty()) {
        const SelicMensal selic = carregaSelic(m_dm.DB_Main, m_dm.Tran_Main, meses.first(), meses.last());
        QStringList faltam;
        for (const QDate &m : meses) {
            const auto taxa = selic.constFind(m.year() * 100 + m.month());
            if (taxa != selic.cend())
                soma += taxa.value();
            else
                faltam << m.toString(QStringLiteral("MM/yyyy"));
        }
        if (!faltam.isEmpty())
            dialogs().message(kx::ui::MessageKind::Warning,
                              QStringLiteral("A taxa SELIC de ") + faltam.join(QStringLiteral(", ")) +
                                  QStringLiteral(" não está nos índices mensais.\nConfira o percentual de juros "
                                                 "proposto."));
    }
    const QString proposto = FloatToStr(soma + 1);
    const QString titulo = QStringLiteral("Visite o site ") + kx::KordexIni().receitaFederalAddress() +
        QStringLiteral(",\rpara o período em atrazo\rPeríodo:") + cp + QStringLiteral(" ,Rec:") +
        pagamento.toString(QStringLiteral("dd/MM/yyyy"));
    for (;;) {
        const QString texto =
            dialogs().inputBox(titulo, QStringLiteral("Confirme o percentual de juros, taxa selic(%) : "), proposto);
        double juros = 0;
        if (TryStrToFloat(texto, juros))
            return juros;
        dialogs().message(kx::ui::MessageKind::Error,
                          QStringLiteral("'%1' não é um valor numérico válido.").arg(texto.trimmed()));
    }
}

Encargos BlocosAcumulado::atraso(const EntradaDarf &e, double principal, ResultadoDarf &r)
{
    double multa = 0, juros = 0;
    const QDate vencimento = r.vencimento.data;
    // On the due day itself the payment date is asked too: paid that day, no fine.
    if (vencimento.isValid() && kx::clock::now() > meiaNoite(vencimento)) {
        const QDate pagamento = dataDoPagamento(vencimento);
        multa = percentualMulta(vencimento, pagamento);
        if (vencimento.toString(QStringLiteral("MM/yyyy")) != pagamento.toString(QStringLiteral("MM/yyyy")))
            juros = jurosConfirmados(e.cp, vencimento, pagamento);
    }
    const Encargos encargos{centavos(multa / 100 * principal), centavos(juros / 100 * principal)};
    r.caixas.insert(QStringLiteral("edtPmulta"), FloatToStr(multa).trimmed());
    r.caixas.insert(QStringLiteral("edtPjuros"), FloatToStr(juros).trimmed());
    r.moeda.insert(QStringLiteral("edtMulta"), encargos.multa);
    r.moeda.insert(QStringLiteral("edtJuros"), encargos.juros);
    return encargos;
}

} // namespace kx::taxes
