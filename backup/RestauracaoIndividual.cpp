#include "backup/RestauracaoIndividual.h"

#include "backup/BackupIndividual.h"
#include "backup/ListaPlano.h"
#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace kx::backup {

namespace {

using kx::ui::dialogs;
using kx::ui::MessageKind;

const QStringList MensagensImportacao{QStringLiteral("Importaçao de TODOS DEPARTAMENTOS Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do PESSOAL Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do FISCAL Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do CONTABIL Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do SERVIÇOS Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do FINANCEIRO Realizada com Sucesso"),
                                      QStringLiteral("Importaçao do CONDOMÍNIO Realizada com Sucesso")};

} // namespace

void RestauracaoIndividual::gauge(int v)
{
    if (onGauge)
        onGauge(v);
}

QString RestauracaoIndividual::empresaAtual() const
{
    Dataset *e = m_dm.OS_Empresas;
    return e->isOpen() && e->hasCurrentRow() ? e->value(QStringLiteral("COD_EMP")).toString().trimmed() : QString();
}

QString RestauracaoIndividual::codigoDoCabecalho(const QString &cabecalho) const
{
    return cabecalho.mid(20, 6).trimmed();
}

bool RestauracaoIndividual::restaura(const QString &arquivo, int opcao, int departamento, const QDate &inicio,
                                     const QDate &fim)
{
    m_codigo.clear();
    m_inicio = inicio;
    m_fim = fim;
    if (arquivo.trimmed().isEmpty()) {
        dialogs().message(MessageKind::Error, QStringLiteral("o arquivo não foi escolhido, click no arquivo e retorne"));
        return false;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo).toStdString());
    QString texto = win1252::decode(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_arquivo = texto.split(QLatin1Char('\n'));
    if (!m_arquivo.isEmpty() && m_arquivo.last().isEmpty())
        m_arquivo.removeLast();
    m_opcao = opcao;
    m_departamento = departamento;

    if (opcao == 1) {
        // Another company's chart: a "C_Plano" header followed by a row.
        bool temPlano = false;
        for (int i = 0; i + 1 < m_arquivo.size() && !temPlano; ++i)
            temPlano = nomeDaLinha(m_arquivo[i]).compare(QLatin1String("C_Plano"), Qt::CaseInsensitive) == 0
                       && !ehFimDeSecao(m_arquivo[i + 1]);
        Dataset *empresas = m_dm.OS_Empresas;
        if (empresaAtual().toInt() > 0) {
            if (!dialogs().confirm(QStringLiteral("Confirme a importação para empresa: ") + empresaAtual()
                                   + QStringLiteral(" - ")
                                   + empresas->value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed())) {
                dialogs().message(MessageKind::Warning, QStringLiteral("Escolha a empresa e depois retorne"));
                if (onFoco)
                    onFoco(Foco::Empresa);
                return false;
            }
            if (!temPlano) {
                dialogs().message(MessageKind::Warning,
                                  QStringLiteral("Esta empresa não possui plano de contas,\r"
                                                 "Escolha um outro arquivo que tem plano de contas e depois retorne"));
                if (onFoco)
                    onFoco(Foco::Arquivo);
                return false;
            }
        }
    }

    if ((opcao == 2 || departamento == 7) && !passagem(0))
        return false;
    if (departamento != 7)
        for (int d = 1; d <= 6; ++d) {
            if (departamento == 0 || departamento == d) {
                if (!passagem(d))
                    return false;
                if (departamento == d)
                    dialogs().message(MessageKind::Warning, MensagensImportacao[d]);
            }
            // A chart listing: after the bookkeeping, whatever the department.
            if (d == 3 && opcao == 4) {
                ImportacaoListagemPlano listagem(m_dm);
                listagem.onGauge = onGauge;
                listagem.importa(m_arquivo);
            }
        }
    if (departamento == 0)
        dialogs().message(MessageKind::Warning, MensagensImportacao[0]);
    gauge(0);
    return true;
}

bool RestauracaoIndividual::passagem(int passo)
{
    m_pos = 0;
    while (m_pos < m_arquivo.size()) {
        QString linha = m_arquivo[m_pos++];
        if (ehFimDeSecao(linha)) {
            if (m_pos >= m_arquivo.size())
                break;
            linha = m_arquivo[m_pos++];
        }
        const QString nome = nomeDaLinha(linha).toUpper();
        Passo p = Passo::Seguir;
        if (passo == 0) {
            if (nome == QLatin1String("O_EMPRESAS"))
                p = secaoEmpresas(linha);
            else if (nome == QLatin1String("O_SOCIOS"))
                p = secaoSocios(linha);
            else if (nome == QLatin1String("O_SIND"))
                p = secao(kx::backup::secaoSind(), linha);
            else if (nome == QLatin1String("O_PISO"))
                p = secaoPiso(linha);
            else if (nome == QLatin1String("P_PTRD"))
                p = secao(secaoPtrd(), linha);
        } else if (const SecaoIndividual *s = secaoPorNome(nome);
                   s && s->departamento == passo && s != &secaoPtrd() && s->existentes) {
            p = s->detalhes.isEmpty() ? secao(*s, linha) : secaoMestre(*s, linha);
        }
        if (p == Passo::Parar)
            return false;
    }
    return true;
}

void RestauracaoIndividual::passaSecao()
{
    while (m_pos < m_arquivo.size() && !ehFimDeSecao(m_arquivo[m_pos++])) {
    }
}

QStringList RestauracaoIndividual::linhasDaSecao() const
{
    QStringList r;
    for (int i = m_pos; i < m_arquivo.size() && !ehFimDeSecao(m_arquivo[i]); ++i)
        r << m_arquivo[i];
    return r;
}

bool RestauracaoIndividual::podeSubstituir(Dataset *ds, const QString &cabecalho, const QString &pergunta)
{
    return ds->isEmpty()
           || dialogs().confirm(!pergunta.isEmpty()
                                    ? pergunta
                                    : QStringLiteral("O arquivo ") + nomeDaLinha(cabecalho)
                                          + QStringLiteral(" não está vazio. Deseja eliminar os registros para permitir a importação ? "));
}

void RestauracaoIndividual::erroNaLinha(const SecaoIndividual &secao, int n, const QString &linha)
{
    if (secao.erroAparado) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha") + linha.trimmed());
        return;
    }
    const QString texto = secao.erroLinha.isEmpty()
                              ? QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha: ")
                              : secao.erroLinha;
    dialogs().message(MessageKind::Error, texto + QString::number(n) + QStringLiteral(" e tente novamente\r") + linha);
}

void RestauracaoIndividual::gravaLinha(const SecaoIndividual &secao, Dataset *ds, const QString &linha,
                                       const QVariantMap &extra)
{
    QVariantMap valores = leLinha(secao, linha);
    if (secao.padroes)
        secao.padroes(valores, linha);
    if (secao.doAlvo)
        secao.doAlvo(m_dm, valores);
    ds->append();
    for (const CampoSecao &c : secao.campos) {
        if (!valores.contains(c.coluna))
            continue;
        if (c.leitura == Leitura::Codigo) {
            if (!valores.value(c.coluna).toString().isEmpty())
                ds->setValue(c.coluna, m_codigo.toInt());
        } else if (ds->findField(c.coluna)) {
            ds->setValue(c.coluna, valores.value(c.coluna));
        }
    }
    // Columns a rule of the section derives beyond the file's fields.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (std::none_of(secao.campos.cbegin(), secao.campos.cend(),
                         [&](const CampoSecao &c) { return c.coluna == it.key(); })
            && ds->findField(it.key()))
            ds->setValue(it.key(), it.value());
    if (secao.ligaAoPlano)
        ds->setValue(QStringLiteral("ID_PLANO"),
                     m_idsDoPlano.value(valores.value(QStringLiteral("N_CONTA")).toString().trimmed()));
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        ds->setValue(it.key(), it.value());
    ds->post();
}

bool RestauracaoIndividual::proximaDaSecao(int &n, QString &linha)
{
    if (m_pos >= m_arquivo.size())
        return false;
    ++n;
    gauge(int(qint64(n) * 100 / m_arquivo.size()));
    linha = m_arquivo[m_pos++];
    return !ehFimDeSecao(linha);
}

void RestauracaoIndividual::linhas(const SecaoIndividual &secao, Dataset *ds,
                                   const std::function<bool(const QString &)> &pula)
{
    gauge(0);
    int n = 0;
    QSet<QString> chaves;
    QString linha;
    while (proximaDaSecao(n, linha)) {
        QString chave;
        for (const auto &[coluna, largura] : secao.chaveUnica)
            chave += linha.mid(coluna - 1, largura).trimmed() + QLatin1Char('|');
        if (!chave.isEmpty() && chaves.contains(chave))
            continue;
        if (secao.propagaErro) {
            gravaLinha(secao, ds, linha);
            continue;
        }
        try {
            if (secao.colunaDataPeriodo > 0) {
                const QString t = linha.mid(secao.colunaDataPeriodo - 1, 8);
                const QDate d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
                if (!d.isValid())
                    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(t.trimmed()).toStdString());
                if (d < m_inicio || d > m_fim)
                    continue;
            }
            if ((pula && pula(linha)) || (secao.passa && secao.passa(linha, m_inicio, m_fim)))
                continue;
            gravaLinha(secao, ds, linha);
            if (!chave.isEmpty())
                chaves.insert(chave);
        } catch (const std::runtime_error &) {
            if (ds->isOpen() && ds->state() == Dataset::State::Insert)
                ds->cancel();
            erroNaLinha(secao, n, linha);
        }
    }
}

RestauracaoIndividual::Passo RestauracaoIndividual::secaoEmpresas(const QString &cabecalho)
{
    auto escolhe = [&]() -> QString {
        if (m_departamento == 7)
            return m_codigo;
        if (m_opcao == 0 || m_opcao == 1)
            return empresaAtual();
        const QString c = codigoDoCabecalho(cabecalho);
        return c.isEmpty() ? empresaAtual() : c;
    };
    QString codigo = escolhe();
    Dataset *empresas = m_dm.OS_Empresas;
    const QString nomeAtual = empresas->isOpen() && empresas->hasCurrentRow()
                                  ? empresas->value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed()
                                  : QString();
    if (!dialogs().confirm(QStringLiteral("Já existe uma empresa com este código: ") + codigo + QStringLiteral("\r")
                           + QStringLiteral("Razão Social: ") + nomeAtual + QStringLiteral("\r")
                           + QStringLiteral("(Sim) Restaura para esta empresa,  (Não)Restaura para outro código"))) {
        QString digitado = codigo;
        if (dialogs().inputQuery(QStringLiteral("Insira o código da outra empresa ou codigo novo"),
                                 QStringLiteral("Confirme o código empresa: "), digitado))
            codigo = digitado;
        else
            codigo = escolhe();
    }
    const std::optional<int> numero = kx::ui::inteiroDigitado(codigo);
    if (!numero)
        return Passo::Parar;
    codigo = QString::number(*numero);

    const QVariant achado = empresas->isOpen() ? empresas->lookup(QStringLiteral("COD_EMP"), {*numero},
                                                                   QStringLiteral("RAZAO_SOCIAL"))
                                               : QVariant();
    const QString pergunta = achado.isValid() && !achado.isNull()
                                 ? QStringLiteral("Será restaurado para empresa Codigo: ") + codigo
                                       + QStringLiteral("    Razão Social: ") + achado.toString().trimmed()
                                       + QStringLiteral("  Confirma a Restauração ?")
                                 : QStringLiteral("Será restaurado para empresa Nova Codigo: ") + codigo
                                       + QStringLiteral("  Confirma a Restauração ?");
    if (!dialogs().confirm(pergunta))
        return Passo::Parar;
    m_codigo = codigo;

    gauge(0);
    const kx::data::ConsultaSql naEmpresa{QStringLiteral("SELECT * FROM O_Empresa\nWhere cod_emp = :emp"),
                                          {{QStringLiteral("emp"), *numero}}};
    kx::data::reabre(empresas, naEmpresa);
    if (!empresas->isEmpty()) {
        // An existing company keeps its register row.
        passaSecao();
        return Passo::Seguir;
    }
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_RESTAURA_EMPRESA"),
                              [&] { linhas(kx::backup::secaoEmpresas(), empresas); });
    } catch (const DbError &e) {
        kx::data::reabre(empresas, naEmpresa);
        dialogs().message(MessageKind::Error, e.message());
        return Passo::Parar;
    }
    m_dm.Tran_Main->commitRetaining();
    kx::data::reabre(empresas, naEmpresa);
    return Passo::Seguir;
}

RestauracaoIndividual::Passo RestauracaoIndividual::secaoSocios(const QString &cabecalho)
{
    if (m_codigo.isEmpty())
        m_codigo = empresaAtual();
    Dataset *socios = m_dm.OS_Socios;
    const kx::data::ConsultaSql daEmpresa{QStringLiteral("SELECT * FROM O_Socios\nWhere cod_emp = :emp"),
                                          {{QStringLiteral("emp"), m_codigo.toInt()}}};
    kx::data::reabre(socios, daEmpresa);
    if (!socios->isEmpty()
        && !dialogs().confirm(QStringLiteral("O arquivo ") + nomeDaLinha(cabecalho)
                              + QStringLiteral(" não está vazio. Deseja eliminar os registros para permitir a importação ? ")))
        return Passo::Seguir;

    const int inicio = m_pos;
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_RESTAURA_SOCIOS"), [&] {
            while (!socios->isEmpty()) {
                socios->first();
                socios->remove();
            }
            linhas(kx::backup::secaoSocios(), socios);
        });
    } catch (...) {
        // The section as a whole: nothing of it stays, the target's rows as they were.
        m_pos = inicio;
        kx::data::reabre(socios, daEmpresa);
        throw;
    }
    m_dm.Tran_Main->commitRetaining();
    return Passo::Seguir;
}

QStringList RestauracaoIndividual::contasDaNovaLei(Dataset *plano)
{
    // In code order: group 1.3, then from the first 2.2 account to the end of group 2.
    QStringList r;
    bool doGrupo2 = false;
    for (plano->first(); !plano->eof(); plano->next()) {
        const QString conta = plano->value(QStringLiteral("N_CONTA")).toString();
        const QString digitos = PreparaSefip(conta.trimmed()).remove(QLatin1Char(' '));
        if (digitos.startsWith(QLatin1String("22")))
            doGrupo2 = true;
        if (digitos.startsWith(QLatin1String("13")) || (doGrupo2 && digitos.startsWith(QLatin1Char('2'))))
            r << conta;
    }
    return r;
}

QVariant RestauracaoIndividual::abreAlvo(const QString &cabecalho)
{
    const std::optional<int> codigo = kx::ui::inteiroDigitado(codigoDaSecao(cabecalho));
    if (!codigo)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido.").arg(codigoDaSecao(cabecalho)).toStdString());
    kx::data::reabre(m_dm.OS_Empresas, {QStringLiteral("SELECT * FROM O_Empresa\nWhere cod_emp = :emp"),
                                        {{QStringLiteral("emp"), *codigo}}});
    return *codigo;
}

QString RestauracaoIndividual::codigoDaSecao(const QString &cabecalho) const
{
    if (m_opcao == 0 || m_opcao == 1)
        return empresaAtual();
    const QString c = codigoDoCabecalho(cabecalho);
    return c.isEmpty() ? empresaAtual() : c;
}

RestauracaoIndividual::Passo RestauracaoIndividual::secao(const SecaoIndividual &s, const QString &cabecalho,
                                                          const std::function<bool(const QString &)> &pula)
{
    const bool itens = &s == &secaoPtrd();
    QVariant alvo;
    if (s.reabreEmpresa) {
        alvo = abreAlvo(cabecalho);
        // The detail rows take the current employee when they are created,
        // and a deleted result line names it in the log.
        if (!m_dm.PS_Folha->isOpen())
            kx::data::reabre(m_dm.PS_Folha, secaoPorNome(QStringLiteral("P_Folha"))->existentes(alvo, m_inicio, m_fim));
    }
    Dataset *ds = m_dm.dataset(s.dataset);
    const kx::data::ConsultaSql existentes = s.existentes(alvo, m_inicio, m_fim);
    kx::data::reabre(ds, existentes);
    const bool tinha = !ds->isEmpty();
    if (!podeSubstituir(ds, cabecalho, s.pergunta))
        return Passo::Seguir;
    // A standard chart may bring only the groups the new law changed.
    const bool parcial = s.planoDeContas && m_opcao == 0 && tinha
                         && dialogs().confirm(QStringLiteral("Quer importar apenas as contas padrões da nova Lei(Não Circulante) ? "));
    if (!s.datasetPai.isEmpty() && !m_dm.dataset(s.datasetPai)->isOpen()) {
        Dataset *pai = m_dm.dataset(s.datasetPai);
        kx::data::reabre(pai, {QStringLiteral("select * from ") + pai->tableName() + QStringLiteral(" where cod_emp = :emp"),
                               {{QStringLiteral("emp"), alvo}}});
    }
    if (s.ligaAoPlano) {
        m_idsDoPlano.clear();
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select N_CONTA, ID_PLANO from C_PLANO where COD_EMP = :emp"));
        q.setParam(QStringLiteral("emp"), alvo);
        for (q.open(); !q.eof(); q.next())
            m_idsDoPlano.insert(q.value(0).toString().trimmed(), q.value(1));
    }

    // Payroll items serve every company: only those the file brings are
    // replaced, the others' items stay.
    QSet<QString> codigos;
    QSet<QString> doArquivo;
    if (itens)
        for (const QString &l : linhasDaSecao())
            doArquivo.insert(l.left(3).trimmed());
    auto codigoDe = [](const QString &t) { return t.trimmed(); };

    const int inicio = m_pos;
    try {
        m_dm.holdLog();
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_RESTAURA_SECAO"), [&] {
            if (itens) {
                QVariantList sai;
                for (ds->first(); !ds->eof(); ds->next()) {
                    const QVariant codch = ds->value(QStringLiteral("CODCH"));
                    if (doArquivo.contains(codigoDe(codch.toString())))
                        sai << codch;
                    else
                        codigos.insert(codigoDe(codch.toString()));
                }
                for (const QVariant &codch : sai)
                    if (ds->locate(QStringLiteral("CODCH"), codch))
                        ds->remove();
                linhas(s, ds, [&](const QString &linha) {
                    // Of two lines of one code the first is restored.
                    const QString c = linha.left(3).trimmed();
                    if (codigos.contains(c))
                        return true;
                    codigos.insert(c);
                    return false;
                });
            } else if (parcial) {
                for (const QString &conta : contasDaNovaLei(ds))
                    if (ds->locate(QStringLiteral("N_CONTA"), conta))
                        ds->remove();
                linhas(s, ds, [&](const QString &linha) {
                    const QString grupo = linha.left(3);
                    return (pula && pula(linha))
                           || (grupo != QLatin1String("1.3") && grupo != QLatin1String("2.2") && grupo != QLatin1String("2.3"));
                });
            } else {
                while (!ds->isEmpty()) {
                    ds->first();
                    if (s.exclui)
                        s.exclui(m_dm, ds);
                    else
                        ds->remove();
                }
                linhas(s, ds, pula);
            }
            // A log line that can't be written undoes the section.
            m_dm.writeHeldLog();
        });
    } catch (...) {
        m_dm.dropHeldLog();
        m_pos = inicio;
        kx::data::reabre(ds, existentes);
        throw;
    }
    m_dm.Tran_Main->commitRetaining();
    return Passo::Seguir;
}

RestauracaoIndividual::Passo RestauracaoIndividual::secaoPiso(const QString &cabecalho)
{
    return secao(kx::backup::secaoPiso(), cabecalho, [&](const QString &linha) {
        const QString sindicato = linha.left(2).trimmed();
        if (sindicato.isEmpty())
            return true;
        // The new floor takes the union's code from the union found.
        kx::data::reabre(m_dm.OS_Sind, {QStringLiteral("select * from O_SIND\nWhere cdsind = :sind"),
                                        {{QStringLiteral("sind"), sindicato}}});
        return m_dm.OS_Sind->isEmpty() || linha.mid(3, 2).trimmed().isEmpty();
    });
}

} // namespace kx::backup

namespace kx::backup {

RestauracaoIndividual::Passo RestauracaoIndividual::secaoMestre(const SecaoIndividual &s, const QString &cabecalho)
{
    const QVariant alvo = abreAlvo(cabecalho);
    gauge(0);
    Dataset *ds = m_dm.dataset(s.dataset);
    const kx::data::ConsultaSql existentes = s.existentes(alvo, m_inicio, m_fim);
    kx::data::reabre(ds, existentes);
    if (!podeSubstituir(ds, cabecalho, s.pergunta))
        return Passo::Seguir;
    for (const SecaoIndividual *d : s.detalhes)
        kx::data::reabre(m_dm.dataset(d->dataset), d->existentes(alvo, m_inicio, m_fim));

    // Detail rows of a master that was not stored belong to no invoice here.
    QStringList semMestre;
    const int inicio = m_pos;
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_RESTAURA_NOTAS"), [&] {
            while (!ds->isEmpty()) {
                ds->first();
                s.exclui(m_dm, ds);
            }
            bool noPeriodo = true;
            QVariant mestre;
            int n = 0;
            QString linha;
            while (proximaDaSecao(n, linha)) {
                const QChar letra = linha.isEmpty() ? QChar() : linha.at(0);
                if (letra == s.letra) {
                    // A date that can't be read stops the restore (nothing of the section
                    // stays) or, where the section says so, fails its row.
                    const QString t = linha.mid(s.colunaDataPeriodo - 1, 8);
                    const QDate data = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
                    mestre = QVariant();
                    if (!data.isValid() && s.dataIlegivelFalhaALinha) {
                        noPeriodo = true;
                        erroNaLinha(s, n, linha);
                        continue;
                    }
                    if (!data.isValid())
                        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(t.trimmed()).toStdString());
                    noPeriodo = data >= m_inicio && data <= m_fim;
                    if (!noPeriodo)
                        continue;
                    try {
                        gravaLinha(s, ds, linha);
                        mestre = ds->value(s.chave);
                    } catch (const std::runtime_error &) {
                        if (ds->isOpen() && ds->state() == Dataset::State::Insert)
                            ds->cancel();
                        erroNaLinha(s, n, linha);
                    }
                    continue;
                }
                const auto d = std::find_if(s.detalhes.cbegin(), s.detalhes.cend(),
                                            [&](const SecaoIndividual *k) { return k->letra == letra; });
                if (d == s.detalhes.cend() || !noPeriodo)
                    continue;
                if (mestre.isNull()) {
                    semMestre << linha;
                    continue;
                }
                Dataset *dd = m_dm.dataset((*d)->dataset);
                try {
                    if ((*d)->passa && (*d)->passa(linha, m_inicio, m_fim))
                        continue;
                    gravaLinha(**d, dd, linha, {{(*d)->chave, mestre}});
                } catch (const std::runtime_error &) {
                    if (dd->isOpen() && dd->state() == Dataset::State::Insert)
                        dd->cancel();
                    erroNaLinha(**d, n, linha);
                }
            }
        });
    } catch (...) {
        m_pos = inicio;
        kx::data::reabre(ds, existentes);
        throw;
    }
    m_dm.Tran_Main->commitRetaining();
    if (!semMestre.isEmpty())
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Linhas de uma nota que não foi gravada, não importadas:\r") + semMestre.join(QStringLiteral("\r")));
    return Passo::Seguir;
}

} // namespace kx::backup
